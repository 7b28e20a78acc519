#pragma once

// IslandCompanionWindows: the windows beside the island's Chat, Meetings and Reminders pages (the
// ask bar, the Meetings panel and the Reminders panel). Each shows at its page's frame while the
// island is expanded on that page and closes otherwise, so that no window outlives its page; a
// Meetings window standing on its own (the island was not running) is left alone. When one of
// them finishes by itself the open island folds, unless the user pinned it. Opening the Chat page
// brings the ask bar up with the keyboard.
//
// It installs the windows' finish callbacks and clears them when it goes; the windows, the model,
// the stage and the main queue outlive it. Main thread only.

#include <optional>

#include "core/geometry.h"
#include "core/observable.h"
#include "island/island_tab.h"
#include "meetings/page/island_meetings_window_controller.h"

namespace korvane {

class AskBarController;
class IslandCompanionStage;
class IslandModel;
class IslandRemindersWindowController;
class Scheduler;

struct IslandCompanionWindowControllers {
    AskBarController& askBar;
    IslandMeetingsWindowController& meetings;
    IslandRemindersWindowController& reminders;
};

class IslandCompanionWindows {
public:
    // How long a companion window takes to appear when its change is animated.
    static constexpr double kFadeSeconds = 0.24;
    // After an opening that has not expanded the island yet, when the Chat page's ask bar is
    // tried again: once the island's open animation (0.32 s) is over.
    static constexpr double kChatRecheckSeconds = 0.37;

    // `meetingsWorkspace` makes the Meetings window's content for the island placement.
    IslandCompanionWindows(const IslandModel& model, IslandCompanionStage& stage,
                           IslandCompanionWindowControllers windows,
                           IslandMeetingsWindowController::WorkspaceMaker meetingsWorkspace,
                           Scheduler& mainQueue);
    ~IslandCompanionWindows();
    IslandCompanionWindows(const IslandCompanionWindows&) = delete;
    IslandCompanionWindows& operator=(const IslandCompanionWindows&) = delete;

    // Shows, moves or closes each of the three windows for the presentation and page now shown;
    // a window that shows appears over kFadeSeconds when `animated`, at once otherwise.
    void updateCompanionWindows(bool animated);
    // The ask bar and the Meetings panel follow the island's frame at once, or close (after a
    // re-layout or a move of the island).
    void updateAttachedWindows();
    // Closes the three windows as the island is torn down.
    void closeCompanionWindows();
    // The ask bar, the Meetings or the Reminders window has the keyboard.
    bool companionWindowIsKey() const;

    // Opens the Chat page (keeping the display the island shows on when `animated`) and gives its
    // ask bar the keyboard; when the island is not expanded yet, tries again kChatRecheckSeconds
    // later. Nothing before the island has started.
    void openChat(bool animated);

private:
    // The frame of `page`'s window while the island is expanded on it with a panel; none
    // otherwise.
    std::optional<Rect> companionFrame(IslandTab page) const;
    void updateAskBar(bool animated);
    void updateMeetingsPanel(bool animated);
    void updateRemindersPanel(bool animated);
    // A Meetings window standing on its own stays.
    void dismissIslandMeetingsPanel();
    // The ask bar, with the keyboard, when the Chat page shows.
    void presentAskBarWithKeyboard(bool animated);
    // A window that finished by itself folds the open, unpinned island.
    void windowFinished();

    const IslandModel& model_;
    IslandCompanionStage& stage_;
    IslandCompanionWindowControllers windows_;
    IslandMeetingsWindowController::WorkspaceMaker meetingsWorkspace_;
    Scheduler& mainQueue_;
    // The pending second try of openChat; a newer openChat replaces it, and it is cancelled
    // with the component.
    Subscription chatRecheck_;
};

}  // namespace korvane
