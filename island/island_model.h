#pragma once

// IslandModel: the island's observable interface state, everything the island's views draw from:
// the presentation, the metrics, the page, the tool menus, the notices, the toast and the pin,
// with the navigation state of the Meetings and Reminders pages and the floating layer. The
// controller makes one at construction and writes most of it; the views read it and write the
// fields of user interaction (page, menus, Home editing, pin, music panel, quick list).
//
// Every change is published through an Observable. A change made inside animate() carries that
// animation: a subscriber reads animation() while it is told of the change and animates with it
// (none: the change runs without animation). Toasts and inline notices clear themselves on the
// scheduler after their time. Main thread only.

#include <optional>
#include <string>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/keys/island_menu_key.h"
#include "island/island_features.h"
#include "island/island_tab.h"
#include "island/notices/island_notice.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/island_presentation.h"
#include "island/presentation/island_spring.h"
#include "island/presentation/outline/island_floating_layer.h"
#include "island/tools/island_music_panel.h"
#include "island/tools/island_quick_list.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {

class IslandModel {
public:
    // How long a toast stays.
    static constexpr Duration kToastDuration = std::chrono::milliseconds(1800);

    IslandModel(IslandMetrics initialMetrics, Scheduler& scheduler);
    ~IslandModel();
    IslandModel(const IslandModel&) = delete;
    IslandModel& operator=(const IslandModel&) = delete;

    // The main queue the model's timers run on; the island's views tick on it too.
    Scheduler& scheduler() const { return scheduler_; }

    Observable<IslandPresentation> presentation{IslandPresentation::hidden};
    // The pointer rests on the island and the dwell that opens it runs, or the island it opened
    // is open: the views make the open island's content during the dwell, so that none is made
    // while the island moves. Cleared when the dwell ends without opening and when the island
    // folds.
    Observable<bool> isAboutToOpen{false};
    Observable<IslandMetrics> metrics;
    // Song recognition stays off until a service offers it: Linux has none.
    Observable<IslandFeatures> features{IslandFeatures{IslandFeatures::weatherEntitled(), false}};
    Observable<IslandTab> tab{IslandTab::home};
    Observable<bool> isKeepAwakeMenuOpen{false};
    Observable<bool> isKeyboardLockMenuOpen{false};
    Observable<bool> isFocusMenuOpen{false};
    Observable<bool> isRecordMenuOpen{false};
    Observable<bool> isAssistantMenuOpen{false};
    // The Apps page's menu of one tile shows.
    Observable<bool> isAppMenuOpen{false};
    // The Downloads page's menu of one download shows.
    Observable<bool> isDownloadMenuOpen{false};
    // The Clipboard page's menu of one clip shows.
    Observable<bool> isClipMenuOpen{false};
    // The screenshot card pops out of the screenshot button over the open island. Only Escape
    // turns it off (closeMenus() leaves it): the card's view model then dismisses the preview.
    Observable<bool> isScreenshotCardOpen{false};
    // The island was opened from its shortcut, or a tool's hold opened its page: Escape folds
    // it. Cleared as it folds.
    Observable<bool> foldsOnEscape{false};
    // The last key the island took for its menu on show (IslandKeys), told to the menu's view.
    Observable<IslandMenuKey> menuKey;
    // The notice dropped from the ridud.
    Observable<std::optional<IslandNotice>> notice;
    // A notice shown inside the open island.
    Observable<std::optional<IslandNotice>> inlineNotice;
    Observable<bool> meetingPromptActive{false};
    // The open island stays open when the pointer leaves.
    Observable<bool> isPinned{false};
    Observable<std::optional<IslandMusicPanel>> musicPanel;
    Observable<std::optional<IslandQuickList>> quickList;
    Observable<bool> isEditingHome{false};
    Observable<std::optional<std::string>> toast;

    IslandMeetingsNavigation& meetings() { return meetings_; }
    IslandRemindersNavigation& reminders() { return reminders_; }
    // The floating layer shared with the companion windows.
    IslandFloatingLayer& floating() { return floating_; }

    // Bumped by every toast and inline notice; a clearing step acts only for its own generation.
    int toastGeneration() const { return toastGeneration_; }
    int inlineNoticeGeneration() const { return inlineNoticeGeneration_; }

    // Switches the page: closes the tool menus, the music panel and the quick list, and ends Home
    // editing unless the page is Home.
    void show(IslandTab page);
    // Closes the tool menus and the Apps page's tile menu.
    void closeMenus();
    bool anyMenuOpen() const;
    // Shows that side panel, or none when it already shows.
    void toggleMusicPanel(IslandMusicPanel panel);
    // Shows `text` for 1.8 s; a newer toast replaces it and lives its own full time.
    void showToast(std::string text);
    // Shows `notice` inside the island for the notice's own time. A notice of the kind on show
    // replaces it at once, without animation; any other animates in.
    void showInlineNotice(IslandNotice notice);

    // Runs `change` in `animation`; the changes it publishes carry it.
    template <class Change>
    void animate(IslandAnimation animation, Change&& change) {
        AnimationScope scope(*this, animation);
        change();
    }
    // The animation of the change being published.
    const IslandAnimation& animation() const { return animation_; }

private:
    class AnimationScope {
    public:
        AnimationScope(IslandModel& model, IslandAnimation animation)
            : model_(model), previous_(std::exchange(model.animation_, animation)) {}
        ~AnimationScope() { model_.animation_ = previous_; }
        AnimationScope(const AnimationScope&) = delete;
        AnimationScope& operator=(const AnimationScope&) = delete;

    private:
        IslandModel& model_;
        IslandAnimation previous_;
    };

    Scheduler& scheduler_;
    IslandMeetingsNavigation meetings_;
    IslandRemindersNavigation reminders_;
    IslandFloatingLayer floating_;
    IslandAnimation animation_;
    int toastGeneration_ = 0;
    int inlineNoticeGeneration_ = 0;
    Subscription toastClearing_;
    Subscription inlineNoticeClearing_;
};

}  // namespace korvane
