#pragma once

// ScreenshotViewerController: the one window that shows a picture of an assistant conversation
// full size. Showing the picture it already shows brings the window to the front; another picture
// replaces the window. The full picture is decoded from its archived bytes, the preview standing in
// when those do not decode; the window takes the picture's size in points, scaled down to fit the
// primary screen's free area (1280 by 800 without a screen). Closed by the user, it is forgotten.
// Main thread.

#include <QImage>
#include <QObject>
#include <QSize>
#include <optional>

#include "assistant/views/picture_viewer_window.h"
#include "core/uuid.h"

namespace korvane {

struct AssistantScreenshot;

class ScreenshotViewerController : public QObject {
    Q_OBJECT

public:
    // Made on first use; kept for the life of the program.
    static ScreenshotViewerController& shared();

    explicit ScreenshotViewerController(QObject* parent = nullptr);
    ~ScreenshotViewerController() override;

    void show(const AssistantScreenshot& screenshot);
    // Closes the window and forgets the picture; nothing without one.
    void close();

    // The picture on show and its window; none when closed.
    std::optional<Uuid> shownID() const;
    QQuickWindow* window() const { return window_.window(); }

    // The picture itself: the archived bytes decoded, else the preview.
    static QImage fullPicture(const AssistantScreenshot& screenshot);
    // The window's size for a picture of `pixels` at `scale` pixels per point within `available`.
    static QSize windowSize(QSize pixels, double scale, QSize available);

private:
    PictureViewerWindow window_;
    // The picture of the open window; stale once the window is closed.
    std::optional<Uuid> shownID_;
};

}  // namespace korvane
