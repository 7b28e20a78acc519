#pragma once

// IslandPanelWindowQt: the island panel as a transparent Qt Quick window on X11. It is
// override-redirect (the window manager neither places, moves, stacks nor focuses it), takes no
// keyboard focus, and carries the hints that compositors, pagers and task switchers read: a dock
// window above the others, on every desktop, skipped by task bars and pagers. Its frame is given
// in the island's coordinates and placed against the primary screen. A window made to let clicks
// through (the drawn ridud, which only shows the resting island) has an empty input region: the
// pointer's presses reach whatever lies below it. Any other window takes presses only inside its
// input area, the island's rectangle on screen: X11 hands a transparent pixel's click to the window
// it belongs to, so the input shape is what lets clicks beside the island reach the windows below.
// Where no compositing manager runs, X shows the window's transparent pixels black: the window is
// then clipped (X Shape, its bounding region) to the shape its view draws and keeps on it
// (platform/windows/window_drawn_shape.h), following the shape as it moves and compositors as they
// start and stop; with a compositor, or before the view says, the window is shown whole. X exposes
// what a larger shape uncovers; where the view draws its shape in the frame that sets it, that
// frame draws the uncovered part, and the expose (which Qt Quick would answer by drawing the whole
// window again) is left out.
//
// X11 cannot keep a window out of other programs' screen captures: the sharing type is recorded
// for the program's own capture services, and canHideFromCapture() is false.
// Needs a QGuiApplication on X11; main thread only.

#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/windows/island_panel_window.h"

class QQuickWindow;

namespace korvane::platform {

class CompositorWatchX11;

class IslandPanelWindowQt final : public IslandPanelWindow {
public:
    // Puts the island's view into the new window, once, before it is first shown.
    using LoadContent = std::function<void(QQuickWindow&)>;
    // Whether the window takes the pointer's presses or lets them through to the windows below.
    enum class PointerInput { takes, passesThrough };

    IslandPanelWindowQt(const Rect& frame, const LoadContent& loadContent,
                        PointerInput pointerInput = PointerInput::takes);
    ~IslandPanelWindowQt() override;

    void setFrame(const Rect& frame) override;
    Rect frame() const override { return frame_; }
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override;
    std::uint64_t windowId() const override;
    void setInputArea(const std::optional<Rect>& area) override;
    std::optional<Rect> inputArea() const override { return inputArea_; }
    void setSharingType(WindowSharingType type) override { sharing_ = type; }
    WindowSharingType sharingType() const override { return sharing_; }
    bool canHideFromCapture() const override { return kCanHideFromCapture; }
    // X11 has no way to keep a window out of another client's capture.
    static constexpr bool kCanHideFromCapture = false;

    QQuickWindow& windowForTest() const { return *window_; }

private:
    class DrawnShapeFilter;
    class UncoveredExposeFilter;
    // What a larger shape uncovered, and the number of the X request that set it: X sends the
    // exposes of that part under the request's number (its low 16 bits).
    struct Uncovered {
        std::uint16_t request;
        QRegion region;
    };
    // The uncovered parts kept until their exposes come; older ones go.
    static constexpr std::size_t kUncoveredKept = 8;

    // Whether X's expose of `area`, sent as it handled request `request`, lies within the extent
    // of what a larger shape uncovered (the frame that set the shape draws it; the rest of the
    // extent was on screen already); `last` ends the series.
    bool exposeDrawnByFrame(std::uint16_t request, const QRect& area, bool last);

    void writeDesktopHints();
    // Writes the X bounding shape for the drawn shape and the compositor's presence.
    void applyBoundingShape();
    // Writes the X input shape for the input area at the current frame.
    void applyInputArea();

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<DrawnShapeFilter> drawnShapeFilter_;
    std::unique_ptr<UncoveredExposeFilter> exposeFilter_;
    std::unique_ptr<CompositorWatchX11> compositor_;
    std::uint32_t nativeWindow_ = 0;
    bool clippedToShape_ = false;
    QRegion clippedShape_;  // the bounding shape set, in the window's pixels
    std::vector<Uncovered> uncovered_;
    Rect frame_;
    std::optional<Rect> inputArea_;
    bool passesThrough_;
    WindowSharingType sharing_ = WindowSharingType::readOnly;
};

}  // namespace korvane::platform
