#include "settings/statistics/weekly_report_service.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "core/time/reference_date.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/system/user_notifications_sim.h"
#include "settings/statistics/stats_store.h"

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
    testing::TempFolder folder;
    platform::PathsSim paths{folder.path()};
    StatsStore stats{paths, mainQueue.clock()};
    Setting<bool> enabled{defaults.standard(), "weeklyReportEnabled", true};
    Setting<bool> onboarded{defaults.standard(), "onboardingCompleted", true};
    WeeklyReportSources sources{enabled, onboarded, stats};
    WeeklyReportService service{mainQueue, defaults.standard(), notifications, sources};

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

    // A week settled before stays as stored (the report is off here, so no check settles it).
    platform::DefaultsStoreSim earlier({{"weeklyReportLastWeekStart", 1000.0}});
    Setting<bool> off{earlier.standard(), "weeklyReportEnabled", false};
    WeeklyReportService again(mainQueue, earlier.standard(), notifications,
                              {off, onboarded, stats});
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

// Monday 2026-01-12 in British weeks (from Monday); the week before runs from 5 to 12 January.
class DueReportTest : public WeeklyReportServiceTest {
protected:
    void SetUp() override {
        WeeklyReportServiceTest::SetUp();
        useCalendar("en_GB", "UTC");
        // Last week was settled a week earlier, so its report is due.
        defaults.standard().set(WeeklyReportService::kLastWeekStartKey,
                                secondsSinceReferenceDate(sys_days(2026y / 1 / 5)));
        service.onOpenSettings = [this](SettingsDestination at) { opened.push_back(at); };
    }
    // 08:30 on the Monday the week starts.
    void atMondayMorning() {
        mainQueue.advanceBy(sys_days(2026y / 1 / 12) + 8h + 30min - mainQueue.clock().now());
    }
    void dictatedLastWeek(std::int64_t words, double seconds, int sessions) {
        stats.days.set({{sys_days(2026y / 1 / 7), words, sessions, seconds}});
    }

    std::vector<SettingsDestination> opened;
};

TEST_F(DueReportTest, PostsLastWeekAtTheFirstCheckFromNineAndSettlesTheWeekOnce) {
    dictatedLastWeek(1200, 600, 10);
    atMondayMorning();
    service.start();
    EXPECT_TRUE(notifications.posted().empty()) << "before 09:00 nothing is posted";
    mainQueue.advanceBy(seconds(1800));
    ASSERT_EQ(notifications.posted().size(), 1u);
    const auto& report = notifications.posted().front();
    EXPECT_EQ(report.identifier, "korvane-weekly-report");
    EXPECT_EQ(report.title, "Your Week with Korvane");
    EXPECT_EQ(report.body,
              "You saved 20 minutes by speaking instead of typing — 1,200 words in 10 sessions.");
    EXPECT_TRUE(report.silent);
    EXPECT_EQ(defaults.standard().numberFor(WeeklyReportService::kLastWeekStartKey),
              secondsSinceReferenceDate(sys_days(2026y / 1 / 12)));

    mainQueue.advanceBy(hours(5));
    EXPECT_EQ(notifications.posted().size(), 1u) << "the week is settled";

    // A click opens the statistics page of the dictation settings; another notice's does not.
    bool posted = false;
    notifications.post({"korvane-island-timer", "Timer", "Done", {}},
                       [&posted](Result<std::string> shown) { posted = shown.ok(); });
    ASSERT_TRUE(posted);
    ASSERT_TRUE(notifications.pressAction("korvane-island-timer", "default"));
    ASSERT_TRUE(notifications.pressAction("korvane-weekly-report", "default"));
    EXPECT_EQ(opened, (std::vector<SettingsDestination>{
                          {SettingsPane::dictation, DictationSettingsPage::statistics}}));
}

TEST_F(DueReportTest, NothingIsPostedWhileOffBeforeSetUpOrWithoutDictation) {
    dictatedLastWeek(1200, 600, 10);
    atMondayMorning();
    mainQueue.advanceBy(hours(2));
    enabled.set(false);
    service.start();
    onboarded.set(false);
    enabled.set(true);
    service.checkAndDeliver();
    EXPECT_TRUE(notifications.posted().empty());
    EXPECT_EQ(defaults.standard().numberFor(WeeklyReportService::kLastWeekStartKey),
              secondsSinceReferenceDate(sys_days(2026y / 1 / 5)))
        << "an unreported week stays due";

    onboarded.set(true);
    stats.days.set({});
    service.checkAndDeliver();
    EXPECT_TRUE(notifications.posted().empty()) << "no dictation last week: skipped";
    stats.days.set({{sys_days(2026y / 1 / 7), 10, 1, 1}});
    service.checkAndDeliver();
    EXPECT_TRUE(notifications.posted().empty()) << "skipped weeks are settled too";
}

TEST_F(DueReportTest, AFailedPostIsNotTakenForADelivery) {
    dictatedLastWeek(100, 600, 2);
    notifications.setUnavailable(true);
    atMondayMorning();
    mainQueue.advanceBy(hours(1));
    service.start();
    EXPECT_TRUE(notifications.posted().empty());
    EXPECT_EQ(defaults.standard().numberFor(WeeklyReportService::kLastWeekStartKey),
              secondsSinceReferenceDate(sys_days(2026y / 1 / 12)))
        << "settled whatever became of the notice";
}

TEST(WeeklyReportBody, SpeaksOfTimeSavedFromAMinute) {
    const icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    const struct {
        double saved;
        const char* body;
    } cases[] = {
        {59, "You dictated 100 words in 3 sessions last week."},
        {-200, "You dictated 100 words in 3 sessions last week."},
        {60, "You saved 1 minute by speaking instead of typing — 100 words in 3 sessions."},
        {3600, "You saved 1 hour by speaking instead of typing — 100 words in 3 sessions."},
        {3900,
         "You saved 1 hour, 5 minutes by speaking instead of typing — 100 words in 3 "
         "sessions."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weeklyReportBody(100, 3, c.saved), c.body) << c.saved;
    icu::Locale::setDefault(saved, status);
}

}  // namespace
}  // namespace korvane
