#include "tools/reminders/reminder_item.h"

#include <gtest/gtest.h>

#include "tools/reminders/reminder_list.h"
#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::localTime;

TEST(ReminderItemTest, AlertsAtItsAlarmElseAtATimedDue) {
    const WallTime nine = localTime(2026, 6, 10, 9, 0);
    const WallTime ten = localTime(2026, 6, 10, 10, 0);
    ReminderItem item{.id = "X1", .title = "Call"};
    item.due = ReminderDue{nine, true};
    item.alarm = ten;
    EXPECT_EQ(item.alertDate(), ten) << "an alarm after the due still wins";
    item.alarm.reset();
    EXPECT_EQ(item.alertDate(), nine);
    item.due->hasTime = false;
    EXPECT_FALSE(item.alertDate());
    EXPECT_FALSE(item.alertKey());

    item.alarm = WallTime(std::chrono::milliseconds(1'700'000'000'700));
    EXPECT_EQ(item.alertKey(), "X1@1700000000");
}

TEST(ReminderItemTest, RepeatRulesGiveTheirNextOccurrence) {
    const ReminderCalendar calendar = berlinCalendar();
    const struct {
        ReminderRepeat rule;
        WallTime from;
        std::optional<WallTime> next;
    } cases[] = {
        {ReminderRepeat::daily, localTime(2026, 6, 10, 9), localTime(2026, 6, 11, 9)},
        {ReminderRepeat::weekdays, localTime(2026, 6, 12, 9), localTime(2026, 6, 15, 9)},
        {ReminderRepeat::weekdays, localTime(2026, 6, 13, 9), localTime(2026, 6, 15, 9)},
        {ReminderRepeat::weekdays, localTime(2026, 6, 14, 9), localTime(2026, 6, 15, 9)},
        {ReminderRepeat::weekdays, localTime(2026, 6, 15, 9), localTime(2026, 6, 16, 9)},
        {ReminderRepeat::everyOtherWeek, localTime(2026, 6, 10, 9), localTime(2026, 6, 24, 9)},
        {ReminderRepeat::monthly, localTime(2026, 1, 31, 9), localTime(2026, 2, 28, 9)},
        {ReminderRepeat::yearly, localTime(2028, 2, 29, 9), localTime(2029, 2, 28, 9)},
        // Across the spring change of the clocks the time of day stays.
        {ReminderRepeat::daily, localTime(2026, 3, 28, 9), localTime(2026, 3, 29, 9)},
        {ReminderRepeat::custom, localTime(2026, 6, 10, 9), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextDate(c.rule, c.from, calendar), c.next) << static_cast<int>(c.rule);
}

TEST(ReminderItemTest, PriorityComesOnlyFromItsRawValues) {
    EXPECT_EQ(reminderPriority(3), ReminderPriority::high);
    EXPECT_FALSE(reminderPriority(4));
    EXPECT_FALSE(reminderPriority(-1));
}

TEST(ReminderListTest, NamesTheAccountOnlyWhereTwoListsShareATitle) {
    const ReminderList workA{.id = "a", .title = "Work", .account = "A"};
    const ReminderList workB{.id = "b", .title = "Work", .account = "B"};
    const ReminderList workA2{.id = "c", .title = "Work", .account = "A"};
    const ReminderList plain{.id = "d", .title = "Work", .account = ""};
    EXPECT_EQ(workA.displayName({workA, workB}), "Work (A)");
    EXPECT_EQ(workB.displayName({workA, workB}), "Work (B)");
    EXPECT_EQ(workA.displayName({workA, workA2}), "Work");
    EXPECT_EQ(plain.displayName({plain, workB}), "Work");
}

}  // namespace
}  // namespace korvane
