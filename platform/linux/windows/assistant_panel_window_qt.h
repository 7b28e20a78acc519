#pragma once

// AssistantPanelWindowQt: the assistant panel as a frameless, transparent Qt Quick tool window on
// X11 that the window manager manages: it takes the keyboard, stays above ordinary windows
// (_NET_WM_STATE_ABOVE) and shows on every desktop (_NET_WM_STATE_STICKY, and _NET_WM_DESKTOP of
// all desktops for window managers without that state, openbox among them) but steps behind the
// program's own ordinary windows while one of them has the keyboard (floating_panel_stacking.h),
// keeps its minimum size
// through WM_NORMAL_HINTS, and writes its opacity to _NET_WM_WINDOW_OPACITY (a compositor draws
// it). A press within a few pixels of an edge or corner hands a resize to the window manager; the
// view's backdrop starts moves. The frame is in the program's window coordinates (points from the
// primary display's bottom-left corner, y up). X11 cannot keep a window out of other programs'
// screen captures: the sharing type is recorded, and canHideFromCapture() is false.
//
// Needs a QGuiApplication on X11; main thread only.

#include <functional>
#include <memory>

#include "platform/windows/assistant_panel_window.h"

class QQuickWindow;

namespace korvane::platform {

class FloatingPanelStacking;

class AssistantPanelWindowQt final : public AssistantPanelWindow {
public:
    // Puts the panel's view into the new window, once, before it is first shown.
    using LoadContent = std::function<void(QQuickWindow&)>;

    // A window of `size` at the origin, not shown.
    AssistantPanelWindowQt(const Size& size, const LoadContent& loadContent);
    ~AssistantPanelWindowQt() override;
    AssistantPanelWindowQt(const AssistantPanelWindowQt&) = delete;
    AssistantPanelWindowQt& operator=(const AssistantPanelWindowQt&) = delete;

    void setFrame(const Rect& frame) override;
    Rect frame() const override;
    void setMinimumSize(const Size& size) override;
    Size minimumSize() const override { return minimum_; }
    void makeKeyAndOrderFront() override;
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override;
    bool isKey() const override;
    void setAlpha(double alpha) override;
    double alpha() const override;
    void setSharingType(WindowSharingType type) override { sharing_ = type; }
    WindowSharingType sharingType() const override { return sharing_; }
    bool canHideFromCapture() const override { return false; }

    QQuickWindow& windowForTest() const { return *window_; }

private:
    class EdgeHandles;

    void writeDesktopHints();

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<EdgeHandles> edges_;
    std::unique_ptr<FloatingPanelStacking> stacking_;
    Size minimum_;
    Rect reported_;
    // The desktop hints go out when the window next comes on screen.
    bool hintsPending_ = false;
    WindowSharingType sharing_ = WindowSharingType::readOnly;
};

}  // namespace korvane::platform
