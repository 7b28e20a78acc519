#pragma once

// AssistantPanelWindowController: the program's AssistantPanelController. It builds the panel's
// window on show() and throws it away on hide(); places a new window at the top-right corner the
// user last gave it (on the display it overlaps most, kept inside that display's visible frame),
// else 40 points in from the top-right corner of the visible frame of the display the user works
// on; keeps the window at least as large as the layout needs (compact 360 x 220; full 572 x 340,
// 344 wide with the transcript collapsed, 188 wider with the sidebar); remembers each layout's
// size and the top-right corner the user chose, across launches, in the settings; follows the
// opacity (0.3 to 1) and screen-sharing settings; and posts "korvane.assistantPanelDidShow" after
// every show(). Moves and resizes the controller makes itself are never stored as the user's.
//
// A stored size, anchor or opacity that is not a finite number counts as not stored.
//
// Main thread. Callbacks given to the window do nothing once the window or the controller is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assistant/panel/assistant_panel_controller.h"
#include "core/geometry.h"
#include "core/observable.h"

namespace korvane {

class AppSettings;
class Executor;
class NotificationCenter;

namespace platform {
class AssistantPanelWindow;
class Screens;
}  // namespace platform

struct AssistantPanelControllerEnvironment {
    // Later main-thread turns: layout changes and window replacement run there.
    Executor& mainQueue;
    AppSettings& settings;
    platform::Screens& screens;
    NotificationCenter& notifications;
    // Builds a window of `size` at the origin, not shown, hosting the panel's view, which closes
    // the panel through `onClose` and reads its display through `displayID`.
    std::function<std::unique_ptr<platform::AssistantPanelWindow>(
        Size size, std::function<void()> onClose,
        std::function<std::optional<std::uint32_t>()> displayID)>
        makeWindow;
    // Closes the screenshot viewer as the panel hides; empty: there is none.
    std::function<void()> closeScreenshotViewer;
};

class AssistantPanelWindowController final : public AssistantPanelController {
public:
    static constexpr const char* kDidShowNotification = "korvane.assistantPanelDidShow";

    explicit AssistantPanelWindowController(AssistantPanelControllerEnvironment environment);
    ~AssistantPanelWindowController() override;
    AssistantPanelWindowController(const AssistantPanelWindowController&) = delete;
    AssistantPanelWindowController& operator=(const AssistantPanelWindowController&) = delete;

    void show() override;
    void hide() override;
    bool isShown() const override { return window_ != nullptr; }
    // Puts the panel's layout settings back to their defaults and, while shown, moves the panel
    // to its default place.
    void resetLayout();
    // The display the panel is on: its 1-based place in the display list (the primary display
    // first); none without a window or while the window is on no display.
    std::optional<std::uint32_t> displayID() const;

    // The sidebar's share of the full layout's width: the stored sidebar width and its divider
    // while the sidebar shows, unclamped.
    double sidebarAllowance() const;
    Size minimumSize() const;
    // The size a new window of the current layout gets, at least the minimum.
    Size expectedPanelSize() const;
    // The frame whose top-right corner is `anchor`, on the visible frame it overlaps most (the
    // earlier on a tie), kept inside it; none when it overlaps none.
    static std::optional<Rect> anchoredFrame(const std::vector<Rect>& visibleFrames, Point anchor,
                                             Size size);

    platform::AssistantPanelWindow* windowForTest() const { return window_.get(); }

private:
    // Builds the window into `window_`, with its subscriptions; not shown.
    void makePanel(Size size);
    void observeLayout();
    void placeNewPanel();
    void panelDidMove();
    void panelDidResize();
    // Whether a reported `frame` is the controller's own placement arriving; a report of any
    // other frame ends the placement, so that every later report is the user's.
    bool isReportOfPlacedFrame(const Rect& frame);
    void relayout();
    void growToMinimum();
    void applySharing(bool hidden);
    void rebuildPanelForSharing();
    void storeSizeOfLayout(Size size);
    Rect frameKeepingTopRight(Size size) const;
    double opacityAlpha() const;
    std::vector<Rect> visibleFrames() const;
    // The visible frame of the display the window overlaps most; none when it overlaps none.
    std::optional<Rect> windowScreenVisibleFrame() const;
    std::optional<Rect> activeScreenVisibleFrame() const;
    // Runs `task` on a later main-thread turn while this window still exists.
    void later(std::function<void()> task);

    AssistantPanelControllerEnvironment environment_;
    std::unique_ptr<platform::AssistantPanelWindow> window_;
    std::vector<Subscription> cancellables_;
    // Replaced with each window; closures of an earlier window find it expired.
    std::shared_ptr<bool> windowAlive_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Size expectedSize_{780, 492};
    std::optional<double> desiredMaxX_;
    std::optional<double> desiredMaxY_;
    // The frame the controller last gave the window, until the window is reported elsewhere.
    std::optional<Rect> placedFrame_;
};

}  // namespace korvane
