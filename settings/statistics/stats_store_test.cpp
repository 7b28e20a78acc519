#include "settings/statistics/stats_store.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "core/time/iso8601.h"
#include "platform/files/paths.h"
#include "platform/sim/files/paths_sim.h"

namespace korvane {
namespace {

using namespace std::chrono;

// Runs each test in Berlin (one hour ahead of UTC in December, weeks from Monday), restoring the
// process's own zone and locale.
class StatsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedZone_.reset(icu::TimeZone::createDefault());
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::getGermany(), status);
    }
    void TearDown() override {
        icu::TimeZone::setDefault(*savedZone_);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedLocale_, status);
    }

    std::filesystem::path statsFile() const {
        return platform::appSupportDirectory(paths) / "stats.json";
    }
    std::string fileText() const { return readFile(statsFile()).valueOr("<none>"); }
    void writeStatsFile(const std::string& text) const {
        ASSERT_TRUE(writeFileAtomically(statsFile(), text));
    }
    static WallTime at(const char* iso) { return *parseIso8601(iso); }

    testing::TempFolder folder;
    platform::PathsSim paths{folder.path()};
    // Tuesday 15 December 2026, 10:00 in Berlin.
    ManualScheduler clock{at("2026-12-15T09:00:00Z")};
    std::unique_ptr<icu::TimeZone> savedZone_;
    icu::Locale savedLocale_ = icu::Locale::getDefault();
};

TEST_F(StatsStoreTest, DictationsOfOneDayAddUpInOneRecordStoredAtLocalMidnight) {
    StatsStore store(paths, clock);
    store.recordSession(0, 4.0);
    EXPECT_TRUE(store.days.get().empty());
    EXPECT_FALSE(std::filesystem::exists(statsFile())) << "no word, nothing written";

    store.recordSession(12, 4.5);
    clock.advanceBy(hours(13));  // 23:00 the same day
    store.recordSession(3, 1.25);
    const DailyUsage today{at("2026-12-14T23:00:00Z"), 15, 2, 5.75};
    EXPECT_EQ(store.days.get(), std::vector<DailyUsage>{today});
    EXPECT_EQ(fileText(),
              R"([{"day":"2026-12-14T23:00:00Z","seconds":5.75,"sessions":2,"words":15}])");

    clock.advanceBy(hours(1) + seconds(1));  // just past midnight
    store.recordSession(1, 0.5);
    EXPECT_EQ(StatsStore(paths, clock).days.get(),
              (std::vector<DailyUsage>{today, {at("2026-12-15T23:00:00Z"), 1, 1, 0.5}}))
        << "a new day is a new record, and a fresh store reads both back";
}

TEST_F(StatsStoreTest, AFileIsReadWholeAndANewDayKeepsTheNewest365InOrder) {
    // 400 days ending yesterday, newest first: read as they are.
    std::vector<DailyUsage> stored;
    for (int back = 1; back <= 400; ++back)
        stored.push_back({StatsStore::startOfDay(clock.now() - days(back)), back, 1, 1.0});
    writeStatsFile(encodeStatsJson(stored));
    StatsStore store(paths, clock);
    EXPECT_EQ(store.days.get(), stored);

    store.recordSession(7, 2.0);
    const auto& kept = store.days.get();
    ASSERT_EQ(kept.size(), StatsStore::kMaxDays);
    EXPECT_EQ(kept.front().words, 364) << "the oldest days went";
    EXPECT_EQ(kept[363].words, 1);
    EXPECT_EQ(kept.back(), (DailyUsage{at("2026-12-14T23:00:00Z"), 7, 1, 2.0}));
    EXPECT_EQ(StatsStore(paths, clock).days.get(), kept);
}

TEST_F(StatsStoreTest, AFileThatDoesNotDecodeGivesNoDaysAndIsKeptAsideWhenTheNextDayIsSaved) {
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"no seconds", R"([{"day":"2026-12-13T23:00:00Z","words":3,"sessions":1}])"},
        {"fractional seconds",
         R"([{"day":"2026-12-13T23:00:00.500Z","words":3,"sessions":1,"seconds":1}])"},
        {"an offset",
         R"([{"day":"2026-12-14T00:00:00+01:00","words":3,"sessions":1,"seconds":1}])"},
        {"words as text",
         R"([{"day":"2026-12-13T23:00:00Z","words":"3","sessions":1,"seconds":1}])"},
        {"not a list", R"({"day":"2026-12-13T23:00:00Z"})"},
    };
    for (const auto& [name, text] : damaged) {
        std::filesystem::remove_all(platform::appSupportDirectory(paths));
        writeStatsFile(text);
        StatsStore store(paths, clock);
        EXPECT_TRUE(store.days.get().empty()) << name;
        store.recordSession(2, 1.0);
        EXPECT_EQ(StatsStore(paths, clock).days.get().size(), 1u) << name;
        int asideWithOldContent = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(platform::appSupportDirectory(paths))) {
            if (entry.path().filename().string().rfind("stats.json.corrupt-", 0) == 0 &&
                readFile(entry.path()).valueOr("") == text)
                ++asideWithOldContent;
        }
        EXPECT_EQ(asideWithOldContent, 1) << name;
    }
}

TEST_F(StatsStoreTest, ADurationThatIsNotANumberCountsAsNoTimeAndTheFileStaysReadable) {
    StatsStore store(paths, clock);
    for (const double odd : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), -3.0})
        store.recordSession(2, odd);
    store.recordSession(1, 1.5);
    const DailyUsage today{at("2026-12-14T23:00:00Z"), 9, 5, 1.5};
    EXPECT_EQ(store.days.get(), std::vector<DailyUsage>{today});
    EXPECT_EQ(StatsStore(paths, clock).days.get(), std::vector<DailyUsage>{today});
}

TEST_F(StatsStoreTest, TotalsRecentDaysAndWeeksSumTheKeptDays) {
    // Monday 7, Sunday 13, Monday 14 and Tuesday 15 December (Berlin; weeks start on Monday).
    writeStatsFile(encodeStatsJson({
        {at("2026-12-06T23:00:00Z"), 10, 1, 5},
        {at("2026-12-12T23:00:00Z"), 20, 2, 10},
        {at("2026-12-13T23:00:00Z"), 40, 4, 20},
        {at("2026-12-14T23:00:00Z"), 80, 8, 40},
    }));
    StatsStore store(paths, clock);
    EXPECT_EQ(store.totalWords(), 150);
    EXPECT_EQ(store.totalSessions(), 15);
    EXPECT_EQ(store.totalSeconds(), 75);

    const WeekUsage last = store.week(at("2026-12-10T12:00:00Z"));
    EXPECT_EQ(last, (WeekUsage{at("2026-12-06T23:00:00Z"), at("2026-12-13T23:00:00Z"), 30, 3, 15}))
        << "the second Monday counts in its own week only";
    EXPECT_EQ(store.week(clock.now()).words, 120);

    const auto recent = store.recentDays(14);
    ASSERT_EQ(recent.size(), 14u);
    EXPECT_EQ(recent.back(), store.days.get().back());
    EXPECT_EQ(recent[12], store.days.get()[2]);
    EXPECT_EQ(recent[0], (DailyUsage{at("2026-12-01T23:00:00Z"), 0, 0, 0}));
    EXPECT_TRUE(store.recentDays(0).empty());
}

TEST(StatsFigures, TimeSavedAndDurationTexts) {
    EXPECT_EQ(timeSavedSeconds(400, 300), 300);
    EXPECT_EQ(timeSavedSeconds(40, 120), 0);
    const struct {
        double seconds;
        const char* text;
    } durations[] = {{0, "0 sec"},     {59.9, "59 sec"},       {60, "1 min"},
                     {3599, "59 min"}, {5400, "1.5 hr"},       {3600 * 2.25, "2.2 hr"},
                     {3600, "1.0 hr"}, {std::nan(""), "0 sec"}};
    const icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    for (const auto& d : durations)
        EXPECT_EQ(statsDurationText(d.seconds), d.text) << d.seconds;
    icu::Locale::setDefault(saved, status);
}

}  // namespace
}  // namespace korvane
