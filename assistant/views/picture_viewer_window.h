#pragma once

// PictureViewerWindow: the window of a full-size picture viewer, shared by the viewers of
// conversation pictures and of diagrams. It opens one window at a time showing a picture that
// fills it, sized to the picture's size in points, scaled down keeping its proportions to fit the
// primary screen's free area (1280 by 800 without a screen), centred on that area, in front and
// active. Opening another picture replaces the window. Escape and Ctrl+W (also with Shift) close
// the window as its close button does. When the user closes the window it is
// forgotten as close() forgets it, so the next picture opens a new one. Main thread; the window
// is owned here.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

class QColor;
class QImage;
class QKeyEvent;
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

    // Closes any window on show and opens a new one for `picture`, drawn over `background`.
    void open(const QImage& picture, QSizeF points, const QString& title, const QColor& background);
    // The same in a window `content` large (kept on the screen's free area), the picture where
    // `place` puts it for the window's size as the window is resized.
    // `utility` makes it a utility window kept above the others.
    void openPlaced(const QImage& picture, QSize content,
                    std::function<QRectF(QSizeF window)> place, const QString& title,
                    const QColor& background, bool utility = false);
    // The same with the item `makePicture` makes in the window's content item in place of a
    // plain picture, centred on `area` (the primary screen's free area without one).
    void openPlaced(const std::function<QQuickItem*(QQuickItem* content)>& makePicture,
                    QSize content, std::function<QRectF(QSizeF window)> place, const QString& title,
                    const QColor& background, bool utility,
                    std::optional<QRect> area = std::nullopt);
    // Brings the open window to the front (restoring it when minimised) and makes it
    // active; false when no window is open.
    bool bringToFront();
    // Closes the window; nothing without one.
    void close();
    // Hands the open window over, still shown, and forgets it; none without one.
    std::unique_ptr<QQuickWindow> release();
    // Places the picture again, for a placement that changed other than by the window's size.
    void placeAgain();

    // The open window; none when closed, by close() or by the user.
    QQuickWindow* window() const { return window_.get(); }

    // The window's size for a picture of `points` within `available`: the picture's size scaled
    // down, never up, to fit; the whole area when the picture has no size, 1280 by 800 when there
    // is no area.
    static QSize sizeFor(QSizeF points, QSize available);
    // Whether `key` closes a viewer's window.
    static bool closesViewer(const QKeyEvent& key);

private:
    std::unique_ptr<QQuickWindow> window_;
    std::function<void()> follow_;
};

}  // namespace korvane
