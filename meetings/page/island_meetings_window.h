#pragma once

// IslandMeetingsWindow: the program's Meetings window, over a MeetingsPanel port. Over the island
// it lays the page on the island's Meetings page area as a child of the island's panel, fading in
// when asked to, and tells the island through `onFinish` when the window lost the keyboard or
// Escape found nothing left to close; standalone it opens an 812 x 446 window 12 points below the
// top of the visible part of the display under the pointer, centred on it, which Escape closes.
//
// A closed window goes off screen at once and is destroyed on the next turn of the main queue:
// the window may be closing from inside its own key handling, which goes on using it. Every
// callback handed to the window or the main queue holds this controller weakly.
//
// Main thread. The environment outlives the controller.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/observable.h"
#include "meetings/page/island_meetings_window_controller.h"

namespace korvane {

class Scheduler;

namespace platform {
class MeetingsPanel;
class Screens;
}  // namespace platform

struct IslandMeetingsWindowEnvironment {
    Scheduler& mainQueue;
    platform::Screens& screens;
    // The island panel's window now (an id that tells one panel from the next); none while the
    // island has none.
    std::function<std::optional<std::uint64_t>()> islandPanel;
    // Makes a window, not shown, for `placement` at `frame`, showing what `content` makes for
    // that placement, over the island's panel for `island` and clipped around `floating` when it
    // is set; none when it cannot be made.
    std::function<std::unique_ptr<platform::MeetingsPanel>(
        IslandMeetingsWindowController::Placement placement, const Rect& frame,
        const IslandMeetingsWindowController::WorkspaceMaker& content,
        IslandFloatingLayer* floating)>
        makePanel;
};

class IslandMeetingsWindow final : public IslandMeetingsWindowController {
public:
    static constexpr Size kStandaloneSize{812, 446};
    // How far below the top of the display's visible part the standalone window stands.
    static constexpr double kStandaloneTopGap = 12;
    // How long the island-placed window takes to fade in.
    static constexpr double kFadeSeconds = 0.15;

    explicit IslandMeetingsWindow(IslandMeetingsWindowEnvironment environment);
    ~IslandMeetingsWindow() override;
    IslandMeetingsWindow(const IslandMeetingsWindow&) = delete;
    IslandMeetingsWindow& operator=(const IslandMeetingsWindow&) = delete;

    void showInIsland(const WorkspaceMaker& island, Rect frame, bool makeKey, double fadeDelay,
                      bool immediately) override;
    void showStandalone(const WorkspaceMaker& island) override;
    void dismiss() override;
    bool isKey() const override;

    // Escape reaching the window: the page's own handling first; then a standalone window
    // closes, and an island-placed one closes and tells the island.
    void cancel();

    // The current window; none while there is none.
    platform::MeetingsPanel* panel() const { return panel_.get(); }

    // Where the standalone window stands (island coordinates): centred on the visible part of the
    // display under the pointer (else the primary display's), its top kStandaloneTopGap below
    // that part's top; against a 1440 x 875 area at the origin when there is no display.
    static Rect standaloneFrame(platform::Screens& screens);

private:
    void adopt(std::unique_ptr<platform::MeetingsPanel> panel, Placement placement);
    void watchFocus();
    void focusLost();

    IslandMeetingsWindowEnvironment environment_;
    std::unique_ptr<platform::MeetingsPanel> panel_;
    // The island panel the island-placed window is a child of.
    std::optional<std::uint64_t> parent_;
    // The pending fade-in of the island-placed window; cancelled when it closes.
    Subscription fade_;
    // Handed to the window's callbacks and the main queue, which may outlive the controller.
    std::shared_ptr<IslandMeetingsWindow*> self_;
};

}  // namespace korvane
