#pragma once

// DrawnShapeClipX11: the desktop's side of a small translucent window that a view makes itself
// (a tooltip's). While no compositing manager runs, X shows the window's transparent pixels as
// they are, black, so the window is clipped to the outline its view keeps on it
// (platform/windows/window_drawn_shape.h); once a compositor runs it is whole again and blended.
// It follows the outline as the view replaces it and the compositor as it starts and stops; the
// clip is the window's mask, which Qt keeps on each native window it makes for it. Made with
// attach(), it lives as a child of its window and goes with it. Needs a QGuiApplication; main
// thread only.

#include <QObject>
#include <memory>

class QWindow;

namespace korvane::platform {

class CompositorWatchX11;

class DrawnShapeClipX11 final : public QObject {
public:
    // Clips `window` as its outline and the desktop's compositor ask, from now until it goes.
    static void attach(QWindow& window);

    ~DrawnShapeClipX11() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DrawnShapeClipX11(QWindow& window);
    void apply();

    QWindow& window_;
    std::unique_ptr<CompositorWatchX11> compositor_;
    bool clipped_ = false;
};

}  // namespace korvane::platform
