#include "app/settings_window/statistics/stats_settings_view_model.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "core/time/iso8601.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "settings/statistics/stats_store.h"

namespace korvane {
namespace {

using namespace std::chrono;

// A page over its own store on Tuesday 15 December 2026, 10:00 UTC, in US English.
class StatsSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedZone_.reset(icu::TimeZone::createDefault());
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::getUS(), status);
    }
    void TearDown() override {
        icu::TimeZone::setDefault(*savedZone_);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedLocale_, status);
    }
    static WallTime at(const char* iso) { return *parseIso8601(iso); }

    std::unique_ptr<icu::TimeZone> savedZone_;
    icu::Locale savedLocale_ = icu::Locale::getDefault();
    testing::TempFolder folder;
    platform::PathsSim paths{folder.path()};
    ManualScheduler clock{at("2026-12-15T10:00:00Z")};
    platform::DefaultsStoreSim defaults;
    Setting<bool> weekly{defaults.standard(), "weeklyReportEnabled", true};
    StatsStore stats{paths, clock};
    StatsSettingsViewModel page{stats, weekly};
};

TEST_F(StatsSettingsTest, WithoutDictationOnlyTheEmptyStateAndTheSwitch) {
    EXPECT_FALSE(page.hasActivity());
    EXPECT_TRUE(page.cards().isEmpty());
    EXPECT_TRUE(page.bars().isEmpty());
    EXPECT_EQ(page.lastWeek(), "");
    EXPECT_EQ(page.footer(),
              "Time saved compares your dictation time with typing the same words at 40 words "
              "per minute. Only counts are stored — never your text.");
    page.setWeeklyReportEnabled(false);
    EXPECT_FALSE(weekly.get());
}

TEST_F(StatsSettingsTest, OneDictationFillsTheCardsAndTodaysBar) {
    int changes = 0;
    QObject::connect(&page, &StatsSettingsViewModel::changed, [&changes] { ++changes; });
    stats.recordSession(12, 6);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(page.hasActivity());
    const QList<StatCard> cards = page.cards();
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards[0].title, "Time Saved");
    EXPECT_EQ(cards[0].value, "12 sec");
    EXPECT_EQ(cards[1].value, "12");
    EXPECT_EQ(cards[2].value, "1");
    EXPECT_EQ(cards[2].detail, "≈ 12 words each");
    EXPECT_EQ(cards[3].value, "6 sec");

    const QList<StatBar> bars = page.bars();
    ASSERT_EQ(bars.size(), 14);
    EXPECT_EQ(bars.back().words, 12);
    EXPECT_EQ(bars.back().share, 12.0 / 20.0);
    for (qsizetype i = 0; i + 1 < bars.size(); ++i)
        EXPECT_EQ(bars[i].words, 0);
    EXPECT_EQ(bars[0].label, "Dec 2");
    EXPECT_EQ(bars[1].label, "");
    EXPECT_EQ(page.axisMarks().back().label, "20");
}

TEST_F(StatsSettingsTest, FiguresOfManyDictationsAndOfLastWeek) {
    // Sunday 6 December (last week, in US weeks from Sunday 6 to Saturday 12) and today.
    stats.days.set({{at("2026-12-06T00:00:00Z"), 1200, 10, 600},
                    {at("2026-12-15T00:00:00Z"), 1234567, 5, 100000}});
    const QList<StatCard> cards = page.cards();
    EXPECT_EQ(cards[1].value, "1.2M");
    // The count is grouped as the locale writes numbers, as the other figures are.
    EXPECT_EQ(cards[2].detail, "≈ 82,384 words each");
    EXPECT_EQ(page.lastWeek(), "1,200 words · 10 sessions · 20 min saved");

    stats.days.set({{at("2026-12-14T00:00:00Z"), 15, 10, 5}});
    EXPECT_EQ(page.cards()[2].detail, "≈ 1 word each");
    EXPECT_EQ(page.lastWeek(), "") << "a week without dictation just ended";
}

TEST_F(StatsSettingsTest, ResetEmptiesTheCountsAndTheFileOnlyWhenConfirmed) {
    stats.recordSession(12, 6);
    page.askToReset();
    EXPECT_TRUE(page.confirmingReset());
    page.cancelReset();
    EXPECT_FALSE(page.confirmingReset());
    EXPECT_TRUE(page.hasActivity());

    page.askToReset();
    page.reset();
    EXPECT_FALSE(page.confirmingReset());
    EXPECT_FALSE(page.hasActivity());
    EXPECT_EQ(readFile(stats.fileURL()).valueOr(""), "[]");
}

TEST(StatsAxis, TopIsTheNextRoundNumber) {
    const struct {
        qint64 most;
        qint64 top;
    } cases[] = {{0, 10}, {10, 10}, {11, 20}, {21, 50}, {51, 100}, {1234, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(statsAxisTop(c.most), c.top) << c.most;
}

}  // namespace
}  // namespace korvane
