#pragma once

// IslandReminderNotices: the island's side of due reminders. The reminders service asks it to
// show the reminders alerting now (it is the service's `onDue`); it shows them as one sticky
// notice that counts them and follows the count, answers the buttons of that notice and of the
// reminder cards (done, snooze, snooze all, done all, open, dismiss, undo), and confirms what an
// answer changed, or a reminder added by voice, with a short receipt notice. An alert that comes
// while a dictation shows in the strip waits until the dictation ends.
//
// The island controller owns one beside its notice queue, over the same stage, and tells it when
// a dictation starts and ends. Main thread only. It installs itself as the service's `onDue` and
// follows `alerting` until it is destroyed.

#include <functional>
#include <optional>

#include "core/observable.h"
#include "island/notices/reminders/island_reminder_answer_requests.h"
#include "tools/reminders/island_reminder_receipt.h"
#include "tools/reminders/reminder_change.h"

namespace korvane {

class Clock;
class IslandNoticeQueue;
class IslandNoticeStage;
class IslandRemindersNavigation;
class RemindersService;
struct IslandReminderAnswer;

// What the reminder notices ask of the island beyond its notices.
struct IslandReminderNoticesHooks {
    // The compact strip shows the dictation now.
    std::function<bool()> stripShowsDictation;
    // The island is expanded on the Reminders page.
    std::function<bool()> showingRemindersPage;
    // Opens the island on the Reminders page (the display it is on, not the active one).
    std::function<void()> openRemindersPage;
};

class IslandReminderNotices final : public IslandReminderAnswerRequests {
public:
    IslandReminderNotices(IslandNoticeQueue& queue, IslandNoticeStage& stage,
                          RemindersService& reminders, IslandRemindersNavigation& navigation,
                          const Clock& clock, IslandReminderNoticesHooks hooks);
    ~IslandReminderNotices();
    IslandReminderNotices(const IslandReminderNotices&) = delete;
    IslandReminderNotices& operator=(const IslandReminderNotices&) = delete;

    // Shows the alerting reminders; whether the island took them (the open island takes them
    // without a notice). False before the island starts, with none alerting, while a dictation
    // holds them back, or when the notice is refused.
    bool showRemindersAlert();
    // Brings the reminders notice on show to `count`, ending it below 1.
    void updateRemindersNotice(int count);
    // Carries out a reminder answer and confirms it with a receipt where one is due.
    void answerReminder(const IslandReminderAnswer& answer) override;
    // Confirms a reminder added by voice (marked on the open Reminders page); whether the island
    // took the receipt.
    bool confirmAddedReminder(const ReminderItem& reminder);
    bool isShowingRemindersPage() const;

    // A dictation started: a reminders notice on show ends (its reminders keep alerting) and waits
    // for the dictation; a translation notice on show just ends.
    void dictationStarted();
    // A dictation ended with no dictation peek folded and no sticky notice on show: reminders held
    // back for it show now, if still alerting.
    void dictationEnded();
    bool remindersWaitForDictation() const { return waitForDictation_; }

private:
    bool remindersNoticeOnShow() const;
    // The receipt of the change an answer made, in place of the reminders notice it answered:
    // only when that notice was on show, nothing alerts any more, and the answer changed
    // `lastChange` (a change the store refused shows nothing).
    void showReminderReceipt(IslandReminderReceipt::Kind kind, bool afterNotice,
                             const std::optional<ReminderUndo>& changeBefore);
    // Applies one change to every reminder alerting when the answer came.
    void applyToAllAlerting(const std::function<ReminderChange()>& change,
                            ReminderUndo::Kind undoKind);

    IslandNoticeQueue& queue_;
    IslandNoticeStage& stage_;
    RemindersService& reminders_;
    IslandRemindersNavigation& navigation_;
    const Clock& clock_;
    IslandReminderNoticesHooks hooks_;
    bool waitForDictation_ = false;
    bool answering_ = false;  // the count is brought up to date once the answer is done
    Subscription alerting_;
};

}  // namespace korvane
