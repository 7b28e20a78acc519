#include "island/notices/reminders/island_reminder_notices.h"

#include <utility>
#include <vector>

#include "core/time/clock.h"
#include "core/overloaded.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/island_notice_stage.h"
#include "island/pages/island_reminder_answer.h"
#include "island/pages/island_reminders_navigation.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {
namespace {

int countOf(const std::vector<ReminderItem>& alerting) {
    return static_cast<int>(alerting.size());
}

template <class Kind>
bool holds(const std::optional<IslandNotice>& notice) {
    return notice && std::holds_alternative<Kind>(notice->content);
}

}  // namespace

IslandReminderNotices::IslandReminderNotices(IslandNoticeQueue& queue, IslandNoticeStage& stage,
                                             RemindersService& reminders,
                                             IslandRemindersNavigation& navigation,
                                             const Clock& clock, IslandReminderNoticesHooks hooks)
    : queue_(queue),
      stage_(stage),
      reminders_(reminders),
      navigation_(navigation),
      clock_(clock),
      hooks_(std::move(hooks)) {
    reminders_.onDue = [this](bool) { return showRemindersAlert(); };
    alerting_ = reminders_.alerting.subscribe([this](const std::vector<ReminderItem>& alerting) {
        if (!answering_)
            updateRemindersNotice(countOf(alerting));
    });
}

IslandReminderNotices::~IslandReminderNotices() {
    reminders_.onDue = nullptr;
}

bool IslandReminderNotices::remindersNoticeOnShow() const {
    return stage_.presentation() == IslandPresentation::notice &&
           holds<IslandNotice::Reminders>(stage_.notice());
}

bool IslandReminderNotices::showRemindersAlert() {
    if (!stage_.started())
        return false;
    const int count = countOf(reminders_.alerting.get());
    if (count == 0)
        return false;
    if (hooks_.stripShowsDictation && hooks_.stripShowsDictation()) {
        waitForDictation_ = true;
        return false;
    }
    if (stage_.presentation() == IslandPresentation::expanded)
        return true;
    if (remindersNoticeOnShow()) {
        updateRemindersNotice(count);
        return true;
    }
    return taken(queue_.post({Uuid::random(), IslandNotice::Reminders{count}}));
}

void IslandReminderNotices::updateRemindersNotice(int count) {
    if (!remindersNoticeOnShow())
        return;
    if (count < 1) {
        queue_.showNextNotice(true);
        return;
    }
    const auto& onShow = *stage_.notice();
    if (std::get<IslandNotice::Reminders>(onShow.content).count == count)
        return;
    stage_.setNotice({onShow.id, IslandNotice::Reminders{count}}, true);
}

void IslandReminderNotices::applyToAllAlerting(const std::function<ReminderChange()>& change,
                                               ReminderUndo::Kind undoKind) {
    // Each change takes its reminder out of `alerting`: walk a copy of the ids.
    std::vector<std::string> ids;
    for (const auto& item : reminders_.alerting.get())
        ids.push_back(item.id);
    for (const auto& id : ids)
        reminders_.apply(change(), id, undoKind);
}

void IslandReminderNotices::answerReminder(const IslandReminderAnswer& answer) {
    using Answer = IslandReminderAnswer;
    using Kind = IslandReminderReceipt::Kind;
    const bool noticeFlag = remindersNoticeOnShow();
    const auto changeBefore = reminders_.lastChange.get();
    // The notice follows the count once, after the answer, unless a receipt took its place.
    answering_ = true;
    std::visit(
        Overloaded{
            [&](const Answer::Done& done) {
                reminders_.apply(ReminderChange::complete(), done.id,
                                 ReminderUndo::Kind::completed);
                showReminderReceipt(Kind::completed, noticeFlag, changeBefore);
            },
            [&](const Answer::Snooze& snooze) {
                reminders_.reschedule(snooze.id, snooze.time);
                if (noticeFlag)
                    showReminderReceipt(Kind::snoozed, true, changeBefore);
            },
            [&](const Answer::SnoozeAll& snooze) {
                const auto due = snooze.time.due(clock_.now(), reminders_.calendar());
                applyToAllAlerting([&] { return ReminderChange::due(due); },
                                   ReminderUndo::Kind::moved);
                showReminderReceipt(Kind::snoozed, noticeFlag, changeBefore);
            },
            [&](const Answer::DoneAll&) {
                applyToAllAlerting([] { return ReminderChange::complete(); },
                                   ReminderUndo::Kind::completed);
                showReminderReceipt(Kind::completed, noticeFlag, changeBefore);
            },
            [&](const Answer::Open&) {
                queue_.cancelExpiry();
                if (stage_.started() && hooks_.openRemindersPage)
                    hooks_.openRemindersPage();
            },
            [&](const Answer::Dismiss&) {
                reminders_.alerting.set({});
                if (noticeFlag)
                    queue_.showNextNotice(true);
            },
            [&](const Answer::Undo&) {
                reminders_.undo();
                if (stage_.presentation() == IslandPresentation::notice &&
                    holds<IslandReminderReceipt>(stage_.notice()))
                    queue_.showNextNotice();
            },
        },
        answer.value);
    answering_ = false;
    updateRemindersNotice(countOf(reminders_.alerting.get()));
}

void IslandReminderNotices::showReminderReceipt(IslandReminderReceipt::Kind kind, bool afterNotice,
                                                const std::optional<ReminderUndo>& changeBefore) {
    if (!afterNotice || !reminders_.alerting.get().empty())
        return;
    const auto& change = reminders_.lastChange.get();
    if (!change || change == changeBefore)
        return;
    const auto& item = change->after ? change->after : change->before;
    if (!item)
        return;
    queue_.present({Uuid::random(), IslandReminderReceipt{kind, *item}});
}

bool IslandReminderNotices::confirmAddedReminder(const ReminderItem& reminder) {
    if (isShowingRemindersPage())
        navigation_.highlighted.set(reminder.id);
    return taken(queue_.post(
        {Uuid::random(), IslandReminderReceipt{IslandReminderReceipt::Kind::added, reminder}}));
}

bool IslandReminderNotices::isShowingRemindersPage() const {
    return hooks_.showingRemindersPage && hooks_.showingRemindersPage();
}

void IslandReminderNotices::dictationStarted() {
    if (remindersNoticeOnShow()) {
        queue_.showNextNotice(true);
        waitForDictation_ = true;
    } else if (stage_.presentation() == IslandPresentation::notice &&
               holds<IslandTranslation>(stage_.notice())) {
        queue_.showNextNotice();
    }
}

void IslandReminderNotices::dictationEnded() {
    if (!waitForDictation_)
        return;
    waitForDictation_ = false;
    if (!reminders_.alerting.get().empty())
        showRemindersAlert();
}

}  // namespace korvane
