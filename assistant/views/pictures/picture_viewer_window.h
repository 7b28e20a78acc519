#pragma once

// PictureViewerWindow: the window of a full-size picture viewer, shared by the viewers of
// conversation pictures and of diagrams. It opens one window at a time showing a picture, centred
// on a screen's free area, in front and active. Opening another picture replaces the window. Escape
// and Ctrl+W (also with Shift) close the window as its close button does. When the user closes the
// window it is forgotten as close() forgets it, so the next picture opens a new one. Main thread;
// the window is owned here.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

class QColor;
class QQuickItem;
class QQuickWindow;
class QSizeF;
class QString;

namespace korvane {

class PictureViewerWindow {
public:
    PictureViewerWindow();
    ~PictureViewerWindow();
    PictureViewerWindow(const PictureViewerWindow&) = delete;
    PictureViewerWindow& operator=(const PictureViewerWindow&) = delete;

    // Closes any window on show and opens one `content` large (kept on the screen's free area),
    // centred on `area` (the primary screen's free area without one), holding the item
    // `makePicture` makes in the window's content item, placed where `place` puts it for the
    // window's size as the window is resized. `utility` makes it a utility window kept above the
    // others.
    void openPlaced(const std::function<QQuickItem*(QQuickItem* content)>& makePicture,
                    QSize content, std::function<QRectF(QSizeF window)> place, const QString& title,
                    const QColor& background, bool utility,
                    std::optional<QRect> area = std::nullopt);
    // Brings the open window to the front (restoring it when minimised) and makes it
    // active; false when no window is open.
    bool bringToFront();
    // Closes the window; nothing without one.
    void close();
    // Places the picture again, for a placement that changed other than by the window's size.
    void placeAgain();
    // Makes the open window anew: `reopen` opens the new one through this object, which then
    // takes the old one's place and size and is active if the old one was; the old one goes on the
    // next turn, and `keep` (what its view still reads) with it. Nothing without a window.
    void remake(const std::function<void()>& reopen, std::shared_ptr<void> keep = nullptr);

    // The open window; none when closed, by close() or by the user.
    QQuickWindow* window() const { return window_.get(); }

private:
    // Hands the open window over, still shown, and forgets it; none without one.
    std::unique_ptr<QQuickWindow> release();

    std::unique_ptr<QQuickWindow> window_;
    std::function<void()> follow_;
};

}  // namespace korvane
