#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using testing::localTime;
using testing::RemindersServiceHarness;
using Kind = ReminderUndo::Kind;

ReminderItem heldItem(RemindersService& service, const std::string& id) {
    for (const auto& item : service.reminders.get())
        if (item.id == id)
            return item;
    for (const auto& item : service.completed.get())
        if (item.id == id)
            return item;
    return {};
}

TEST(RemindersServiceChangesTest, UndoWorksWhileTheLastChangeIsOffered) {
    RemindersServiceHarness harness;
    const auto id = harness.storedDueAt(localTime(2026, 6, 11, 9, 0));
    harness.load();
    harness.service->apply(ReminderChange::complete(), id, Kind::completed);
    EXPECT_TRUE(harness.service->reminders.get().empty());
    ASSERT_TRUE(harness.service->lastChange.get());
    harness.queue.advanceBy(seconds(7));
    harness.service->undo();
    EXPECT_EQ(harness.idsOf(harness.service->reminders.get()), std::vector{id});
    EXPECT_FALSE(harness.service->lastChange.get());

    harness.service->apply(ReminderChange::complete(), id, Kind::completed);
    harness.queue.advanceBy(seconds(9));
    EXPECT_FALSE(harness.service->lastChange.get()) << "dropped at 8 seconds";
    harness.service->undo();
    EXPECT_TRUE(harness.service->reminders.get().empty());
}

TEST(RemindersServiceChangesTest, ANewerChangeOutlivesTheOlderOnesExpiry) {
    RemindersServiceHarness harness;
    const auto a = harness.storedDueAt(localTime(2026, 6, 11, 9, 0), "a");
    const auto b = harness.storedDueAt(localTime(2026, 6, 11, 9, 0), "b");
    harness.load();
    harness.service->rename(a, "A");
    harness.queue.advanceBy(seconds(5));
    harness.service->rename(b, "B");
    harness.queue.advanceBy(seconds(4));
    ASSERT_TRUE(harness.service->lastChange.get());
    EXPECT_EQ(harness.service->lastChange.get()->after->title, "B");
    harness.queue.advanceBy(seconds(4));
    EXPECT_FALSE(harness.service->lastChange.get());
}

TEST(RemindersServiceChangesTest, CompletingARepeatingReminderMovesItOnAndUndoPutsTheDateBack) {
    RemindersServiceHarness harness;
    const auto id = harness.stored(
        {.title = "Water",
         .due = platform::ReminderStoreDate{.year = 2026, .month = 6, .day = 10, .hour = 9,
                                            .timeZone = "Europe/Berlin"},
         .rules = {{.frequency = platform::ReminderStoreRule::Frequency::daily}}});
    harness.load();
    harness.service->apply(ReminderChange::complete(), id, Kind::completed);
    const ReminderItem moved = heldItem(*harness.service, id);
    EXPECT_FALSE(moved.isCompleted);
    EXPECT_EQ(moved.due->date, localTime(2026, 6, 11, 9, 0));
    harness.service->undo();
    EXPECT_EQ(heldItem(*harness.service, id).due->date, localTime(2026, 6, 10, 9, 0));
    EXPECT_FALSE(heldItem(*harness.service, id).isCompleted);
}

TEST(RemindersServiceChangesTest, UndoingAMoveToNoDateGivesTheRepeatRuleBack) {
    RemindersServiceHarness harness;
    const auto id = harness.stored(
        {.title = "Water",
         .due = platform::ReminderStoreDate{.year = 2026, .month = 6, .day = 12, .hour = 9,
                                            .timeZone = "Europe/Berlin"},
         .rules = {{.frequency = platform::ReminderStoreRule::Frequency::weekly}}});
    harness.load();
    harness.service->reschedule(id, ReminderQuickTime::of(ReminderQuickTime::Kind::noDate));
    EXPECT_FALSE(heldItem(*harness.service, id).repeats);
    harness.service->undo();
    const ReminderItem back = heldItem(*harness.service, id);
    EXPECT_EQ(back.due->date, localTime(2026, 6, 12, 9, 0));
    EXPECT_EQ(back.repeats, ReminderRepeat::weekly);
}

TEST(RemindersServiceChangesTest, ADeletedCompletedReminderComesBackCompleted) {
    RemindersServiceHarness harness;
    const WallTime doneAt = localTime(2026, 6, 9, 18, 0);
    const auto id = harness.stored({.title = "Paid", .completed = true, .completionDate = doneAt});
    harness.service->setShowsCompleted(true);
    harness.load();
    harness.service->remove(id);
    EXPECT_TRUE(harness.service->completed.get().empty());
    harness.service->undo();
    ASSERT_EQ(harness.service->completed.get().size(), 1u);
    const ReminderItem back = harness.service->completed.get()[0];
    EXPECT_NE(back.id, id) << "it comes back as a new reminder";
    EXPECT_EQ(back.title, "Paid");
    EXPECT_EQ(back.completedAt, doneAt);
}

TEST(RemindersServiceChangesTest, AReminderAddedForAPassedMomentIsNeverAnnounced) {
    RemindersServiceHarness harness(localTime(2026, 6, 10, 9, 0));
    int announced = 0;
    harness.service->onDue = [&](bool) {
        ++announced;
        return true;
    };
    harness.load();
    ASSERT_TRUE(harness.service->add(
        {.title = "Past", .due = ReminderDue{localTime(2026, 6, 10, 8, 0), true}}));
    ASSERT_TRUE(harness.service->add(
        {.title = "Soon", .due = ReminderDue{localTime(2026, 6, 10, 9, 30), true}}));
    EXPECT_EQ(harness.memory.said().size(), 1u);
    harness.load();
    EXPECT_EQ(announced, 0);
    harness.queue.advanceBy(minutes(30));
    EXPECT_EQ(announced, 1);
    ASSERT_EQ(harness.service->alerting.get().size(), 1u);
    EXPECT_EQ(harness.service->alerting.get()[0].title, "Soon");
}

TEST(RemindersServiceChangesTest, AnAdditionGoesToTheChosenListWhileItTakesReminders) {
    RemindersServiceHarness harness;
    harness.store.listEntries.push_back({"work", "Work", std::nullopt, std::nullopt, true});
    harness.store.listEntries.push_back({"locked", "Locked", std::nullopt, std::nullopt, false});
    harness.load();
    const struct {
        std::optional<std::string> chosen;
        const char* list;
    } cases[] = {{"work", "work"}, {"locked", "home"}, {"gone", "home"}, {std::nullopt, "home"}};
    for (const auto& c : cases) {
        harness.settings.remindersListID.set(c.chosen);
        auto added = harness.service->add({.title = "x"});
        ASSERT_TRUE(added);
        EXPECT_EQ(added->listID, c.list) << c.chosen.value_or("none");
    }
}

TEST(RemindersServiceChangesTest, RenamingTrimsAndSkipsTextsThatChangeNothing) {
    RemindersServiceHarness harness;
    const auto id = harness.storedDueAt(localTime(2026, 6, 11, 9, 0), "Call Ann");
    harness.load();
    const int saves = harness.store.saves;
    harness.service->rename(id, "  \n ");
    harness.service->rename(id, " Call Ann\n");
    EXPECT_EQ(harness.store.saves, saves);
    harness.service->rename(id, "\tCall Bob  ");
    EXPECT_EQ(heldItem(*harness.service, id).title, "Call Bob");
    EXPECT_EQ(harness.service->lastChange.get()->kind, Kind::renamed);
}

TEST(RemindersServiceChangesTest, ReopeningOrDeletingAnUnknownIDAsksNothing) {
    RemindersServiceHarness harness;
    harness.load();
    harness.service->reopen("nowhere");
    harness.service->remove("nowhere");
    EXPECT_FALSE(harness.service->lastChange.get());
    EXPECT_EQ(harness.store.saves, 0);
}

TEST(RemindersServiceChangesTest, ARefusedChangeLeavesEverythingAndLogsOneLine) {
    RemindersServiceHarness harness;
    const auto id = harness.storedDueAt(localTime(2026, 6, 10, 9, 59));
    harness.load();
    harness.service->alerting.set(harness.service->reminders.get());
    const auto reminders = harness.service->reminders.get();
    harness.store.writeFailure = "the disk is full";
    korvane::testing::LogCapture log("Reminders");
    harness.service->apply(ReminderChange::complete(), id, Kind::completed);
    EXPECT_EQ(harness.service->reminders.get(), reminders);
    EXPECT_EQ(harness.service->alerting.get().size(), 1u);
    EXPECT_FALSE(harness.service->lastChange.get());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.lines()[0].message.starts_with("Couldn't change a reminder: "));

    auto added = harness.service->add({.title = "x"});
    ASSERT_FALSE(added) << "only an addition tells its caller";
    EXPECT_EQ(added.error().message, "the disk is full");
}

TEST(RemindersServiceChangesTest, CompletingMovesAReminderOutOfTheAlertAndTheOpenList) {
    RemindersServiceHarness harness;
    const auto id = harness.storedDueAt(localTime(2026, 6, 10, 9, 59));
    harness.service->onDue = [](bool) { return true; };
    harness.load();
    ASSERT_EQ(harness.service->alerting.get().size(), 1u);
    harness.service->apply(ReminderChange::complete(), id, Kind::completed);
    EXPECT_TRUE(harness.service->alerting.get().empty());
    EXPECT_TRUE(harness.service->reminders.get().empty());
    EXPECT_TRUE(harness.service->completed.get().empty()) << "completed ones are not shown";
}

}  // namespace
}  // namespace korvane
