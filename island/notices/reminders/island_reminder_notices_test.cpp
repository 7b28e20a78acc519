#include "island/notices/reminders/island_reminder_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/notices/island_notice_queue.h"
#include "island/pages/island_reminder_answer.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/testing/island_notice_stage_fake.h"
#include "settings/testing/settings_fixture.h"
#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane {
namespace {

using Answer = IslandReminderAnswer;
using Presentation = IslandPresentation;
using ReceiptKind = IslandReminderReceipt::Kind;

ReminderItem item(std::string id) {
    return {.id = id, .title = "Call " + id};
}

// Reminder notices over a notice queue, an in-memory stage and the reminders service over its
// store sim; the island's clock is the service's.
struct RemindersHarness {
    RemindersHarness() { stage.queue = &queue; }

    IslandNoticeEffects effects() {
        IslandNoticeEffects made;
        made.silenceReminderAlerts = [this] { service.alerting.set({}); };
        return made;
    }
    IslandReminderNoticesHooks hooks() {
        return {
            [this] { return dictationInStrip; },
            [this] { return stage.shownPresentation == Presentation::expanded && onRemindersPage; },
            [this] { ++pageOpenings; }};
    }

    // The reminders `ids`, due a minute ago, in the store, held by the service and alerting
    // (without a due check, which would answer at once).
    void due(std::vector<std::string> ids) {
        reminders.store.items.clear();
        std::vector<ReminderItem> items;
        for (const auto& id : ids) {
            reminders.storedDueAt(scheduler.now() - std::chrono::minutes(1), "Call " + id);
            reminders.store.items.back().id = id;
            items.push_back(
                ReminderAccess::item(reminders.store.items.back(), service.calendar()));
        }
        service.reminders.set(items);
        service.alerting.set(std::move(items));
    }
    const platform::ReminderStoreItem* stored(const std::string& id) const {
        for (const auto& held : reminders.store.items)
            if (held.id == id)
                return &held;
        return nullptr;
    }
    bool showingCount(int count) const {
        const auto* shown =
            stage.shownNotice ? std::get_if<IslandNotice::Reminders>(&stage.shownNotice->content)
                              : nullptr;
        return stage.shownPresentation == Presentation::notice && shown &&
               shown->count == count;
    }
    std::optional<IslandReminderReceipt> receiptOnShow() const {
        if (stage.shownPresentation != Presentation::notice || !stage.shownNotice)
            return std::nullopt;
        if (const auto* receipt = std::get_if<IslandReminderReceipt>(&stage.shownNotice->content))
            return *receipt;
        return std::nullopt;
    }

    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    testing::RemindersServiceHarness reminders;
    RemindersService& service = *reminders.service;
    ManualScheduler& scheduler = reminders.queue;
    testing::IslandNoticeStageFake stage;
    IslandRemindersNavigation navigation;
    bool dictationInStrip = false;
    bool onRemindersPage = false;
    int pageOpenings = 0;
    IslandNoticeQueue queue{stage, settings, scheduler, effects()};
    IslandReminderNotices notices{queue, stage, service, navigation, scheduler, hooks()};
};

class IslandReminderNoticesTest : public ::testing::Test, protected RemindersHarness {};

TEST_F(IslandReminderNoticesTest, OneStickyNoticeCountsTheDueRemindersAndFollowsTheCount) {
    due({"a", "b", "c"});
    ASSERT_TRUE(service.onDue);
    EXPECT_TRUE(service.onDue(false));
    EXPECT_TRUE(showingCount(3));
    const auto id = stage.shownNotice->id;
    scheduler.advanceBy(seconds(3600));
    EXPECT_TRUE(showingCount(3));

    // Another due reminder while it shows: the same notice counts four.
    due({"a", "b", "c", "d"});
    EXPECT_TRUE(service.onDue(false));
    EXPECT_TRUE(showingCount(4));
    EXPECT_EQ(stage.shownNotice->id, id);

    // Reminders done elsewhere: the count follows; none left ends it, keeping nothing to silence.
    due({"a"});
    EXPECT_TRUE(showingCount(1));
    service.alerting.set({});
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
}

TEST_F(IslandReminderNoticesTest, AlertsAreRefusedOrTakenByIslandState) {
    struct Case {
        const char* name;
        std::function<void(RemindersHarness&)> arrange;
        bool taken;
        bool noticeShown;
    };
    const Case cases[] = {
        {"not started", [](auto& test) { test.stage.isStarted = false; }, false, false},
        {"none alerting", [](auto& test) { test.service.alerting.set({}); }, false, false},
        {"dictation in the strip", [](auto& test) { test.dictationInStrip = true; }, false, false},
        {"expanded", [](auto& test) { test.stage.shownPresentation = Presentation::expanded; },
         true, false},
        {"free position",
         [](auto& test) { test.settings.islandPosition.set(IslandPosition::free); }, false, false},
        {"meeting prompt", [](auto& test) { test.stage.meetingPrompt = true; }, false, false},
        {"compact", [](auto&) {}, true, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RemindersHarness test;
        test.due({"a", "b"});
        testCase.arrange(test);
        EXPECT_EQ(test.service.onDue(false), testCase.taken);
        EXPECT_EQ(test.showingCount(2), testCase.noticeShown);
    }
}

TEST_F(IslandReminderNoticesTest, DoneCountsDownAndDoneAllShowsTheReceiptOfTheLastChange) {
    due({"a", "b", "c"});
    service.onDue(false);
    notices.answerReminder({Answer::Done{"b"}});
    EXPECT_TRUE(showingCount(2));
    EXPECT_FALSE(receiptOnShow());

    // The receipt takes the notice's place; a notice waiting behind it keeps waiting.
    const IslandNotice battery{Uuid::random(),
                               IslandPowerEvent{IslandPowerEvent::Unplugged{20, std::nullopt}}};
    queue.enqueue(battery);
    notices.answerReminder({Answer::DoneAll{}});
    for (const char* id : {"a", "b", "c"})
        EXPECT_TRUE(stored(id)->completed) << id;
    ASSERT_TRUE(receiptOnShow());
    EXPECT_EQ(receiptOnShow()->kind, ReceiptKind::completed);
    EXPECT_EQ(receiptOnShow()->item.id, "c") << "the last one changed";
    EXPECT_EQ(queue.pendingNotices(), std::deque<IslandNotice>{battery});
    scheduler.advanceBy(seconds(4));
    EXPECT_TRUE(stage.shownNotice == battery);
}

TEST_F(IslandReminderNoticesTest, SnoozeAllMovesEveryAlertingReminderFromNow) {
    due({"a", "b"});
    service.onDue(false);
    scheduler.advanceBy(seconds(90));
    notices.answerReminder({Answer::SnoozeAll{ReminderQuickTime::inMinutes(10)}});
    const auto moved = ReminderQuickTime::inMinutes(10).due(scheduler.now(), service.calendar());
    for (const auto& held : service.reminders.get())
        EXPECT_EQ(held.due, moved) << held.id;
    EXPECT_EQ(service.lastChange.get()->kind, ReminderUndo::Kind::moved);
    ASSERT_TRUE(receiptOnShow());
    EXPECT_EQ(receiptOnShow()->kind, ReceiptKind::snoozed);
    EXPECT_EQ(receiptOnShow()->item.id, "b");
}

TEST_F(IslandReminderNoticesTest, SnoozingTheLastReminderConfirmsOnlyFromTheNotice) {
    due({"a"});
    service.onDue(false);
    notices.answerReminder({Answer::Snooze{"a", ReminderQuickTime::inHours(1)}});
    EXPECT_EQ(receiptOnShow()->kind, ReceiptKind::snoozed);

    // The same answer from a card of the open Reminders page shows no receipt.
    RemindersHarness page;
    page.due({"a"});
    page.stage.shownPresentation = Presentation::expanded;
    page.notices.answerReminder({Answer::Snooze{"a", ReminderQuickTime::inHours(1)}});
    EXPECT_EQ(page.stage.shownPresentation, Presentation::expanded);
    EXPECT_TRUE(page.stage.noticeChanges.empty());
}

// A store that refuses every change: `lastChange` keeps the change of an earlier answer, whose
// receipt must not show for this one.
TEST_F(IslandReminderNoticesTest, ARefusedChangeShowsNoReceiptOfAnEarlierOne) {
    const std::function<void(IslandReminderNotices&)> answers[] = {
        [](auto& notices) { notices.answerReminder({Answer::Done{"b"}}); },
        [](auto& notices) { notices.answerReminder({Answer::DoneAll{}}); },
        [](auto& notices) {
            notices.answerReminder({Answer::Snooze{"b", ReminderQuickTime::inHours(1)}});
        },
        [](auto& notices) {
            notices.answerReminder({Answer::SnoozeAll{ReminderQuickTime::inHours(1)}});
        },
    };
    for (const auto& answer : answers) {
        RemindersHarness test;
        test.due({"a", "b"});
        test.notices.answerReminder({Answer::Done{"a"}});
        ASSERT_TRUE(test.service.lastChange.get());
        test.reminders.store.writeFailure = "the disk is full";
        EXPECT_TRUE(test.service.onDue(false));
        EXPECT_TRUE(test.showingCount(1));
        answer(test.notices);
        EXPECT_FALSE(test.receiptOnShow());
        EXPECT_TRUE(test.showingCount(1)) << "the reminder still alerts";
    }
}

TEST_F(IslandReminderNoticesTest, DismissEndsTheNoticeOnceAndTheNextWaitingNoticeShows) {
    due({"a", "b"});
    service.onDue(false);
    const IslandNotice battery{Uuid::random(),
                               IslandPowerEvent{IslandPowerEvent::Unplugged{20, std::nullopt}}};
    queue.enqueue(battery);
    notices.answerReminder({Answer::Dismiss{}});
    EXPECT_TRUE(service.alerting.get().empty());
    EXPECT_TRUE(stage.shownNotice == battery);
    EXPECT_EQ(stage.shownPresentation, Presentation::notice);
}

TEST_F(IslandReminderNoticesTest, UndoReversesTheChangeAndEndsTheReceipt) {
    due({"a"});
    service.onDue(false);
    notices.answerReminder({Answer::Done{"a"}});
    ASSERT_TRUE(receiptOnShow());
    ASSERT_TRUE(stored("a")->completed);
    notices.answerReminder({Answer::Undo{}});
    EXPECT_FALSE(stored("a")->completed);
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
}

TEST_F(IslandReminderNoticesTest, OpenCancelsTheExpiryAndOpensTheRemindersPage) {
    due({"a"});
    service.onDue(false);
    notices.answerReminder({Answer::Done{"a"}});
    ASSERT_TRUE(queue.expiryArmed());
    notices.answerReminder({Answer::Open{}});
    EXPECT_FALSE(queue.expiryArmed());
    EXPECT_EQ(pageOpenings, 1);
}

TEST_F(IslandReminderNoticesTest, ADictationHoldsTheAlertBackUntilItEnds) {
    due({"a", "b"});
    dictationInStrip = true;
    EXPECT_FALSE(service.onDue(false));
    EXPECT_TRUE(notices.remindersWaitForDictation());
    dictationInStrip = false;
    notices.dictationEnded();
    EXPECT_FALSE(notices.remindersWaitForDictation());
    EXPECT_TRUE(showingCount(2));

    // A dictation starting while the notice shows ends it; the reminders keep alerting and
    // come back when it ends.
    notices.dictationStarted();
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
    EXPECT_EQ(service.alerting.get().size(), 2u);
    EXPECT_TRUE(notices.remindersWaitForDictation());
    notices.dictationEnded();
    EXPECT_TRUE(showingCount(2));

    // Nothing alerting any more when it ends: nothing shows.
    notices.dictationStarted();
    service.alerting.set({});
    notices.dictationEnded();
    EXPECT_EQ(stage.shownPresentation, Presentation::compact);
    EXPECT_FALSE(notices.remindersWaitForDictation());
}

TEST_F(IslandReminderNoticesTest, ASpokenReminderIsConfirmedAndMarkedOnTheOpenPage) {
    EXPECT_TRUE(notices.confirmAddedReminder(item("new")));
    EXPECT_EQ(receiptOnShow(), (IslandReminderReceipt{ReceiptKind::added, item("new")}));
    scheduler.advanceBy(seconds(7.9));
    EXPECT_TRUE(receiptOnShow());
    scheduler.advanceBy(seconds(0.1));
    EXPECT_FALSE(receiptOnShow());
    EXPECT_FALSE(navigation.highlighted.get());

    stage.shownPresentation = Presentation::expanded;
    onRemindersPage = true;
    EXPECT_TRUE(notices.confirmAddedReminder(item("later")));
    EXPECT_EQ(navigation.highlighted.get(), "later");
    ASSERT_EQ(stage.inlineNotices.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<IslandReminderReceipt>(stage.inlineNotices[0].content));
}

}  // namespace
}  // namespace korvane
