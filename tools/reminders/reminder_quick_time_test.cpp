#include "tools/reminders/reminder_quick_time.h"

#include <gtest/gtest.h>

#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::localTime;
using QuickKind = ReminderQuickTime::Kind;
using QuickTime = ReminderQuickTime;

TEST(ReminderQuickTimeTest, GivesTimedDues) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime wednesday = localTime(2026, 6, 10, 14, 3, 29);
    const WallTime saturday = localTime(2026, 6, 13, 10, 0);
    const WallTime sunday = localTime(2026, 6, 14, 10, 0);
    const WallTime monday = localTime(2026, 6, 15, 10, 0);
    const struct {
        QuickTime time;
        WallTime now;
        std::optional<WallTime> due;
    } cases[] = {
        {QuickTime::inMinutes(10), wednesday, localTime(2026, 6, 10, 14, 13)},
        {QuickTime::inMinutes(10), localTime(2026, 6, 10, 14, 3, 30), localTime(2026, 6, 10, 14, 14)},
        {QuickTime::inHours(1), wednesday, localTime(2026, 6, 10, 15, 3)},
        {QuickTime::of(QuickKind::thisEvening), localTime(2026, 6, 10, 20, 0), localTime(2026, 6, 10, 18)},
        {QuickTime::of(QuickKind::tomorrowMorning), wednesday, localTime(2026, 6, 11, 9)},
        {QuickTime::of(QuickKind::thisWeekend), wednesday, localTime(2026, 6, 13, 9)},
        {QuickTime::of(QuickKind::thisWeekend), saturday, localTime(2026, 6, 20, 9)},
        {QuickTime::of(QuickKind::thisWeekend), sunday, localTime(2026, 6, 20, 9)},
        {QuickTime::of(QuickKind::nextWeek), monday, localTime(2026, 6, 22, 9)},
        {QuickTime::of(QuickKind::nextWeek), sunday, localTime(2026, 6, 15, 9)},
        {QuickTime::of(QuickKind::noDate), wednesday, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto due = c.time.due(c.now, calendar);
        EXPECT_EQ(due ? std::optional(due->date) : std::nullopt, c.due)
            << static_cast<int>(c.time.kind);
        if (due) {
            EXPECT_TRUE(due->hasTime);
        }
    }
}

TEST(ReminderQuickTimeTest, OffersTheChoicesThatStillMakeSense) {
    const ReminderCalendar calendar = berlinCalendar();
    const std::vector<QuickTime> weekdayAfternoon{QuickTime::inMinutes(10), QuickTime::inHours(1), QuickTime::of(QuickKind::thisEvening),
                                          QuickTime::of(QuickKind::tomorrowMorning), QuickTime::of(QuickKind::thisWeekend),
                                          QuickTime::of(QuickKind::nextWeek)};
    EXPECT_EQ(QuickTime::rowChoices(localTime(2026, 6, 10, 16, 59), calendar), weekdayAfternoon);
    const std::vector<QuickTime> saturdayEvening{QuickTime::inMinutes(10), QuickTime::inHours(1),
                                         QuickTime::of(QuickKind::tomorrowMorning), QuickTime::of(QuickKind::nextWeek)};
    EXPECT_EQ(QuickTime::rowChoices(localTime(2026, 6, 13, 17, 0), calendar), saturdayEvening);

    EXPECT_EQ(QuickTime::receiptChoices(localTime(2026, 6, 10, 16, 30), calendar),
              (std::vector<QuickTime>{QuickTime::inHours(1), QuickTime::of(QuickKind::thisEvening),
                              QuickTime::of(QuickKind::tomorrowMorning)}));
    EXPECT_EQ(QuickTime::receiptChoices(localTime(2026, 6, 10, 17, 0), calendar),
              (std::vector<QuickTime>{QuickTime::inHours(1), QuickTime::of(QuickKind::tomorrowMorning),
                              QuickTime::of(QuickKind::nextWeek)}));
}

}  // namespace
}  // namespace korvane
