#include "tools/reminders/phrases/reminder_facts.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::dueAfter;
using testing::localTime;
using FactUnit = ReminderFacts::Unit;

struct FactsCase {
    const char* name;
    WallTime now;
    std::function<void(ReminderFacts&)> facts;
    std::optional<ReminderDue> due;  // after rolling on
};

TEST(ReminderFactsTest, GivesTheDueOfWhatThePhraseSaid) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime wednesday = localTime(2026, 6, 10, 10, 0, 40);
    const WallTime at9pm = localTime(2026, 6, 10, 21, 0);
    const WallTime monday = localTime(2026, 6, 8, 10, 0);
    const WallTime sunday = localTime(2026, 6, 14, 10, 0);
    const FactsCase cases[] = {
        {"20 minutes round to the nearest minute", wednesday,
         [](auto& f) { f.offset = {{20, FactUnit::minute}}; },
         ReminderDue{localTime(2026, 6, 10, 10, 21), true}},
        {"1.5 hours ignore the other facts", localTime(2026, 6, 10, 10, 0, 10),
         [](auto& f) {
             f.offset = {{1.5, FactUnit::hour}};
             f.hour = 9;
             f.dayOffset = 2;
         },
         ReminderDue{localTime(2026, 6, 10, 11, 30), true}},
        {"2 days", wednesday, [](auto& f) { f.offset = {{2, FactUnit::day}}; },
         dueAfter(wednesday, 2, std::nullopt)},
        {"2 days at 9 stays in the morning", wednesday,
         [](auto& f) {
             f.offset = {{2, FactUnit::day}};
             f.hour = 9;
         },
         dueAfter(wednesday, 2, 9)},
        {"half a week rounds away from zero", wednesday,
         [](auto& f) { f.offset = {{0.5, FactUnit::week}}; }, dueAfter(wednesday, 4, std::nullopt)},
        {"5 March already passed this year", localTime(2026, 3, 10, 10, 0),
         [](auto& f) { f.monthDay = {{3, 5, std::nullopt}}; },
         ReminderDue{localTime(2027, 3, 5), false}},
        {"29 February in the next leap year within two", localTime(2027, 3, 10, 10, 0),
         [](auto& f) { f.monthDay = {{2, 29, std::nullopt}}; },
         ReminderDue{localTime(2028, 2, 29), false}},
        {"29 February in neither year", localTime(2026, 3, 10, 10, 0),
         [](auto& f) { f.monthDay = {{2, 29, std::nullopt}}; }, std::nullopt},
        {"a bare weekday that is today", wednesday, [](auto& f) { f.weekday = 4; },
         dueAfter(wednesday, 7, std::nullopt)},
        {"a repeating weekday starts today", wednesday,
         [](auto& f) {
             f.weekday = 4;
             f.repeats = ReminderRepeat::weekly;
         },
         dueAfter(wednesday, 0, std::nullopt)},
        {"a repeating weekday at a passed hour rolls on a week", wednesday,
         [](auto& f) {
             f.weekday = 4;
             f.hour = 9;
             f.repeats = ReminderRepeat::weekly;
         },
         dueAfter(wednesday, 7, 9)},
        {"next week on a Monday", monday, [](auto& f) { f.nextWeek = true; },
         dueAfter(monday, 7, std::nullopt)},
        {"next week on a Sunday", sunday, [](auto& f) { f.nextWeek = true; },
         dueAfter(sunday, 1, std::nullopt)},
        {"the weekend on a Friday", localTime(2026, 6, 12, 10, 0),
         [](auto& f) { f.weekend = true; }, ReminderDue{localTime(2026, 6, 13), false}},
        {"the weekend on a Saturday", localTime(2026, 6, 13, 10, 0),
         [](auto& f) { f.weekend = true; }, ReminderDue{localTime(2026, 6, 13), false}},
        {"the weekend on a Sunday", sunday, [](auto& f) { f.weekend = true; },
         dueAfter(sunday, 0, std::nullopt)},
        {"5 alone", wednesday, [](auto& f) { f.hour = 5; }, dueAfter(wednesday, 0, 17)},
        {"5 alone once 17:00 has passed", localTime(2026, 6, 10, 18, 0),
         [](auto& f) { f.hour = 5; }, dueAfter(wednesday, 1, 17)},
        {"8 alone at 10:00", wednesday, [](auto& f) { f.hour = 8; }, dueAfter(wednesday, 0, 20)},
        {"8 alone at 21:00", at9pm, [](auto& f) { f.hour = 8; }, dueAfter(at9pm, 1, 8)},
        {"8 daily has no evening shift", wednesday,
         [](auto& f) {
             f.hour = 8;
             f.repeats = ReminderRepeat::daily;
         },
         dueAfter(wednesday, 1, 8)},
        {"today at 9", wednesday,
         [](auto& f) {
             f.dayOffset = 0;
             f.hour = 9;
         },
         dueAfter(wednesday, 0, 21)},
        {"today at 8 am stays in the past", wednesday,
         [](auto& f) {
             f.dayOffset = 0;
             f.hour = 8;
             f.meridiem = ReminderFacts::Meridiem::am;
         },
         dueAfter(wednesday, 0, 8)},
        {"tomorrow at 9", wednesday,
         [](auto& f) {
             f.dayOffset = 1;
             f.hour = 9;
         },
         dueAfter(wednesday, 1, 9)},
        {"midnight alone", wednesday, [](auto& f) { f.hour = 24; }, dueAfter(wednesday, 1, 0)},
        {"tonight at 21:00", at9pm, [](auto& f) { f.daypart = ReminderDaypart::tonight; },
         dueAfter(at9pm, 1, 20)},
        {"12 at night is noon", wednesday,
         [](auto& f) {
             f.hour = 12;
             f.daypart = ReminderDaypart::night;
         },
         dueAfter(wednesday, 0, 12)},
        {"daily alone", wednesday, [](auto& f) { f.repeats = ReminderRepeat::daily; },
         dueAfter(wednesday, 0, std::nullopt)},
        {"nothing", wednesday, [](auto&) {}, std::nullopt},
        {"days past the calendar", wednesday, [](auto& f) { f.offset = {{1e15, FactUnit::day}}; },
         std::nullopt},
    };
    for (const FactsCase& c : cases) {
        ReminderFacts facts;
        c.facts(facts);
        EXPECT_EQ(facts.dueAndRepeat(c.now, calendar).first, c.due) << c.name;
    }
}

TEST(ReminderFactsTest, ATimeInTheSpringGapTakesTheNextValidMoment) {
    // Berlin skips 02:00 to 03:00 on 29 March 2026.
    ReminderFacts facts;
    facts.dayOffset = 1;
    facts.hour = 2;
    facts.minute = 30;
    facts.meridiem = ReminderFacts::Meridiem::am;
    const auto due = facts.due(localTime(2026, 3, 28, 10, 0), berlinCalendar());
    ASSERT_TRUE(due);
    EXPECT_EQ(due->date, localTime(2026, 3, 29, 3, 0));
}

}  // namespace
}  // namespace korvane
