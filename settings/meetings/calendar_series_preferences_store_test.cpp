// The per-series preferences of the calendar over the program's real settings store (JSON files
// in a folder of the test's own): what the nudge service learns is stored and read back after a
// restart, and a stored map that does not decode is kept aside, not overwritten.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/files/defaults/defaults_store_json.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/testing/temp_folder.h"
#include "settings/app_settings.h"
#include "settings/app_settings_targets.h"
#include "settings/meetings/calendar_series_preference.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using testing::bytesForTest;
using testing::textOfDataForTest;

// The settings as the program keeps them, reopened from disk by restart().
class SeriesPreferencesOnDisk : public ::testing::Test {
protected:
    SeriesPreferencesOnDisk() : paths_(folder_.path()) {
        options_.folder = folder_.path() / "Korvane";
        openStore();
    }

    void openStore() {
        settings_.reset();
        store_.reset();
        store_ = std::make_unique<platform::DefaultsStoreJson>(mainQueue_, options_, &writer_);
    }
    AppSettings& load() {
        settings_ = std::make_unique<AppSettings>(store_->standard(),
                                                  AppSettingsPlatform{*store_, paths_, mainQueue_},
                                                  catalogues_.environment());
        return *settings_;
    }
    // Saves, closes and opens the store and the settings again, as after quitting.
    AppSettings& restart() {
        EXPECT_TRUE(store_->flushNow().ok());
        openStore();
        return load();
    }
    platform::DefaultsDomain& defaults() { return store_->standard(); }
    std::optional<std::string> storedText(std::string_view key) {
        const auto value = defaults().get(key);
        if (!value)
            return std::nullopt;
        return textOfDataForTest(*value);
    }

    platform::testing::TempFolder folder_;
    platform::PathsSim paths_;
    ManualScheduler mainQueue_;
    ManualExecutor writer_;
    platform::DefaultsStoreJsonOptions options_;
    testing::FakeCatalogues catalogues_;
    std::unique_ptr<platform::DefaultsStoreJson> store_;
    std::unique_ptr<AppSettings> settings_;
};

// What the nudge service does with one countdown's answer.
void answer(AppSettings& settings, const std::string& series, CalendarSeriesResponse response) {
    if (auto updated =
            CalendarSeriesPreference::updating(seriesPreference(settings, series), response))
        updateSeriesPreference(settings, updated, series);
}

TEST_F(SeriesPreferencesOnDisk, WhatIsLearntOutlivesARestart) {
    AppSettings& settings = load();
    answer(settings, "standup", CalendarSeriesResponse::skipped);
    answer(settings, "standup", CalendarSeriesResponse::skipped);
    answer(settings, "review", CalendarSeriesResponse::unanswered);
    answer(settings, "retro", CalendarSeriesResponse::accepted);
    updateSeriesPreference(
        settings, CalendarSeriesPreference{}.choosing(CalendarNudgeMode::automatic), "planning");

    AppSettings& again = restart();
    EXPECT_EQ(again.calendarSeriesPreferences.get(),
              (CalendarSeriesPreferences{
                  {"planning", {CalendarNudgeMode::automatic, 0, 0, false}},
                  {"retro", {std::nullopt, 0, 1, false}},
                  {"standup", {std::nullopt, 2, 0, false}},
              }));
    EXPECT_EQ(effectiveNudgeMode(seriesPreference(again, "standup"), CalendarNudgeMode::ask),
              CalendarNudgeMode::off);
    EXPECT_EQ(effectiveNudgeMode(seriesPreference(again, "review"), CalendarNudgeMode::ask),
              CalendarNudgeMode::ask);
    EXPECT_EQ(storedText("calendarSeriesPreferences"),
              R"({"planning":{"accepts":0,"dismissals":0,"mode":"auto","promotionOffered":false},)"
              R"("retro":{"accepts":1,"dismissals":0,"promotionOffered":false},)"
              R"("standup":{"accepts":0,"dismissals":2,"promotionOffered":false}})");
}

TEST_F(SeriesPreferencesOnDisk, AMapThatDoesNotDecodeIsKeptAsideBeforeTheNextWrite) {
    const std::string unreadable =
        R"({"standup":{"dismissals":1},"review":{"mode":"sometimes","accepts":4}})";
    defaults().set("calendarSeriesPreferences", platform::PlistValue(bytesForTest(unreadable)));
    defaults().set("calendarSeriesPreferences.unreadable", platform::PlistValue("an earlier copy"));
    AppSettings& settings = restart();
    EXPECT_TRUE(settings.calendarSeriesPreferences.get().empty());
    // Loading alone changes nothing on disk.
    EXPECT_EQ(storedText("calendarSeriesPreferences"), unreadable);
    EXPECT_FALSE(defaults().get("calendarSeriesPreferences.unreadable.2"));

    answer(settings, "standup", CalendarSeriesResponse::skipped);
    AppSettings& again = restart();
    EXPECT_EQ(storedText("calendarSeriesPreferences.unreadable.2"), unreadable);
    EXPECT_EQ(defaults().get("calendarSeriesPreferences.unreadable"),
              platform::PlistValue("an earlier copy"));
    EXPECT_EQ(again.calendarSeriesPreferences.get(),
              (CalendarSeriesPreferences{{"standup", {std::nullopt, 1, 0, false}}}));

    // Kept aside once: later writes leave the copies as they are.
    answer(again, "standup", CalendarSeriesResponse::skipped);
    restart();
    EXPECT_FALSE(defaults().get("calendarSeriesPreferences.unreadable.3"));
    EXPECT_EQ(storedText("calendarSeriesPreferences.unreadable.2"), unreadable);
}

TEST_F(SeriesPreferencesOnDisk, AValueOfAnotherKindIsKeptAsideToo) {
    defaults().set("calendarSeriesPreferences", platform::PlistValue("standup=off"));
    AppSettings& settings = restart();
    EXPECT_TRUE(settings.calendarSeriesPreferences.get().empty());
    updateSeriesPreference(settings, std::nullopt, "standup");  // forgetting writes the map too
    restart();
    EXPECT_EQ(defaults().get("calendarSeriesPreferences.unreadable"),
              platform::PlistValue("standup=off"));
    EXPECT_EQ(storedText("calendarSeriesPreferences"), "{}");
}

}  // namespace
}  // namespace korvane
