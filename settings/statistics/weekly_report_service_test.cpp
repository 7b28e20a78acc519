#include "settings/statistics/weekly_report_service.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/system/user_notifications_sim.h"

namespace korvane {
namespace {

using namespace std::chrono;

// Runs each test in a fixed locale and time zone, restoring the process's own afterwards.
class WeeklyReportServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedZone_.reset(icu::TimeZone::createDefault());
        savedLocale_ = icu::Locale::getDefault();
    }
    void TearDown() override {
        icu::TimeZone::setDefault(*savedZone_);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedLocale_, status);
    }
    static void useCalendar(const char* locale, const char* zone) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(locale), status);
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
    }

    // Thursday 2026-01-08 15:30 UTC.
    ManualScheduler mainQueue{sys_days(2026y / 1 / 8) + 15h + 30min};
    platform::DefaultsStoreSim defaults;
    platform::UserNotificationsSim notifications;
    WeeklyReportService service{mainQueue, defaults.standard(), notifications};

private:
    std::unique_ptr<icu::TimeZone> savedZone_;
    icu::Locale savedLocale_;
};

TEST_F(WeeklyReportServiceTest, WeekStartsOnTheLocalesFirstDayAtMidnight) {
    struct Case {
        const char* locale;
        const char* zone;
        WallTime expected;
    };
    const Case cases[] = {
        {"de_DE", "UTC", sys_days(2026y / 1 / 5)},                 // Monday
        {"en_US", "UTC", sys_days(2026y / 1 / 4)},                 // Sunday
        {"de_DE", "Europe/Berlin", sys_days(2026y / 1 / 5) - 1h},  // local midnight, UTC+1
    };
    for (const auto& testCase : cases) {
        useCalendar(testCase.locale, testCase.zone);
        EXPECT_EQ(service.currentWeekStart(), testCase.expected)
            << testCase.locale << " " << testCase.zone;
    }
}

TEST_F(WeeklyReportServiceTest, StartSettlesTheFirstWeekOnlyWhenNothingIsStored) {
    useCalendar("de_DE", "UTC");
    service.start();
    const auto stored = defaults.standard().numberFor(WeeklyReportService::kLastWeekStartKey);
    ASSERT_TRUE(stored);
    // Monday 2026-01-05 00:00 UTC, in seconds since 2001-01-01 00:00 UTC.
    EXPECT_DOUBLE_EQ(*stored, 789264000.0);

    platform::DefaultsStoreSim earlier({{"weeklyReportLastWeekStart", 1000.0}});
    WeeklyReportService again(mainQueue, earlier.standard(), notifications);
    again.start();
    EXPECT_EQ(earlier.standard().numberFor(WeeklyReportService::kLastWeekStartKey), 1000.0);
    EXPECT_TRUE(earlier.standard().writes().empty());
}

TEST_F(WeeklyReportServiceTest, ChecksAtOnceThenEveryHalfHour) {
    service.start();
    EXPECT_EQ(service.checkCountForTest(), 1u);
    mainQueue.advanceBy(seconds(1799));
    EXPECT_EQ(service.checkCountForTest(), 1u);
    mainQueue.advanceBy(seconds(1));
    EXPECT_EQ(service.checkCountForTest(), 2u);

    service.start();
    mainQueue.advanceBy(seconds(1800));
    EXPECT_EQ(service.checkCountForTest(), 3u) << "a second start adds no second timer";
}

}  // namespace
}  // namespace korvane
