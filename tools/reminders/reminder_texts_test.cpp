#include "tools/reminders/reminder_texts.h"

#include <gtest/gtest.h>

#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::dueAfter;
using testing::localTime;

TEST(ReminderTextsTest, ConfirmsAnAddedReminderWithItsDueMidSentence) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime wednesday = localTime(2026, 6, 10, 10, 0);
    const struct {
        std::optional<ReminderDue> due;
        const char* text;
    } cases[] = {
        {std::nullopt, "Reminder set, with no date."},
        {dueAfter(wednesday, 1, 17), "Reminder set for tomorrow, 5:00\u202FPM"},
        {dueAfter(wednesday, 1, std::nullopt), "Reminder set for tomorrow"},
        {dueAfter(wednesday, 3, std::nullopt), "Reminder set for Saturday"},
        {dueAfter(wednesday, 7, std::nullopt), "Reminder set for Jun 17"},
        {dueAfter(wednesday, -3, 9), "Reminder set for Jun 7, 9:00\u202FAM"},
        {ReminderDue{localTime(2027, 1, 5), false}, "Reminder set for Jan 5, 2027"},
    };
    for (const auto& c : cases) {
        const ReminderItem item{.id = "r1", .title = "Call Ann", .due = c.due};
        EXPECT_EQ(reminderConfirmation(item, wednesday, calendar, "en_US"), c.text);
    }
}

TEST(ReminderTextsTest, NamesRepeatRulesAndTimesOfDay) {
    EXPECT_EQ(reminderRepeatTitle(ReminderRepeat::everyOtherWeek), "Every 2 Weeks");
    EXPECT_EQ(reminderRepeatTitle(ReminderRepeat::custom), "Repeats");
    const ReminderCalendar calendar = berlinCalendar();
    EXPECT_EQ(reminderTimeText(localTime(2026, 6, 10, 17, 5), calendar, "en_US"), "5:05\u202FPM");
    EXPECT_EQ(reminderTimeText(localTime(2026, 6, 10, 17, 5), calendar, "de_DE"), "17:05");
}

}  // namespace
}  // namespace korvane
