#pragma once

// IslandRemindersPageActions: the Reminders page's own callbacks. `connect` asks the reminders
// store for access (unless it is granted or being asked for already) as a main-queue task.
// `dictate` brings the open Reminders window to the front, asks the page's new-reminder field to
// take the keyboard, and 0.1 s later toggles the dictation as the dictation button does (idle
// starts one, recording stops and finishes it), so the spoken reminder lands in that field.
//
// The island controller owns one; the page reaches it as IslandRemindersPageRequests through
// IslandActions::remindersPage().
// Main thread only. Steps still waiting when the actions go are dropped.

#include <deque>
#include <functional>
#include <memory>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "island/pages/island_reminders_page_requests.h"

namespace korvane {

class IslandRemindersNavigation;
class IslandRemindersWindowController;
class RemindersService;

class IslandRemindersPageActions final : public IslandRemindersPageRequests {
public:
    static constexpr Duration kDictateDelay = std::chrono::milliseconds(100);

    // Everything passed outlives the actions. `toggleDictation` toggles the dictation as the
    // island's dictation button does.
    IslandRemindersPageActions(RemindersService& reminders, IslandRemindersNavigation& navigation,
                               IslandRemindersWindowController& window, Scheduler& mainQueue,
                               std::function<void()> toggleDictation);
    IslandRemindersPageActions(const IslandRemindersPageActions&) = delete;
    IslandRemindersPageActions& operator=(const IslandRemindersPageActions&) = delete;

    void connect() override;
    void dictate() override;

private:
    RemindersService& reminders_;
    IslandRemindersNavigation& navigation_;
    IslandRemindersWindowController& window_;
    Scheduler& mainQueue_;
    std::function<void()> toggleDictation_;
    // One per dictate still waiting for its toggle, oldest first: they all wait as long, so they
    // come due in this order.
    std::deque<Subscription> toggles_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
