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

// Counted in whole days from Wednesday 10 June: the relative word for -1 to 1, the weekday for 2
// to 6, day and month beyond (with the year in another year), the time wherever the due has one.
TEST(ReminderTextsTest, WritesADueByTheDaysBetweenItAndNow) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime wednesday = localTime(2026, 6, 10, 23, 30);
    const struct {
        const char* what;
        ReminderDue due;
        const char* text;
    } cases[] = {
        {"two days ago", dueAfter(wednesday, -2, std::nullopt), "Jun 8"},
        {"yesterday", dueAfter(wednesday, -1, std::nullopt), "Yesterday"},
        {"yesterday at a time", dueAfter(wednesday, -1, 8, 15), "Yesterday, 8:15\u202FAM"},
        {"today, a day alone", dueAfter(wednesday, 0, std::nullopt), "Today"},
        {"tomorrow just after midnight", dueAfter(wednesday, 1, 0, 5), "Tomorrow, 12:05\u202FAM"},
        {"in two days", dueAfter(wednesday, 2, std::nullopt), "Friday"},
        {"in six days at a time", dueAfter(wednesday, 6, 9), "Tuesday 9:00\u202FAM"},
        {"in a week", dueAfter(wednesday, 7, std::nullopt), "Jun 17"},
        {"in a week at a time", dueAfter(wednesday, 7, 9), "Jun 17, 9:00\u202FAM"},
        {"the same day next year", ReminderDue{localTime(2027, 6, 10), false}, "Jun 10, 2027"},
        {"last year at a time", ReminderDue{localTime(2025, 12, 31, 18), true},
         "Dec 31, 2025, 6:00\u202FPM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reminderDueText(c.due, wednesday, calendar, "en_US"), c.text) << c.what;
}

// Inside a sentence a language that writes its day words in lower case there keeps them so; at
// the start of one they are capitalised.
TEST(ReminderTextsTest, CapitalisesTheDueForWhereItStands) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime wednesday = localTime(2026, 6, 10, 10);
    using Place = ReminderTextPlace;
    const struct {
        const char* locale;
        ReminderDue due;
        Place place;
        const char* text;
    } cases[] = {
        {"en_US", dueAfter(wednesday, 1, std::nullopt), Place::beginningOfSentence, "Tomorrow"},
        {"en_US", dueAfter(wednesday, 1, std::nullopt), Place::middleOfSentence, "tomorrow"},
        {"de_DE", dueAfter(wednesday, 1, 17), Place::beginningOfSentence, "Morgen, 17:00"},
        {"de_DE", dueAfter(wednesday, 1, 17), Place::middleOfSentence, "morgen, 17:00"},
        {"fr_FR", dueAfter(wednesday, -1, std::nullopt), Place::middleOfSentence, "hier"},
        {"fr_FR", dueAfter(wednesday, 2, std::nullopt), Place::beginningOfSentence, "Vendredi"},
        {"fr_FR", dueAfter(wednesday, 2, std::nullopt), Place::middleOfSentence, "vendredi"},
        {"ja_JP", dueAfter(wednesday, 1, 17), Place::middleOfSentence, "明日 17:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reminderDueText(c.due, wednesday, calendar, c.locale, c.place), c.text)
            << c.locale << " " << c.text;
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
