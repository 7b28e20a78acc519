#include "settings/app_settings_targets.h"

#include <gtest/gtest.h>

#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using testing::SettingsHarness;
using testing::textOfDataForTest;

TEST(TranslationTargets, ResolveToASupportedCode) {
    struct Case {
        const char* stored;
        const char* dictation;
        const char* selection;
    };
    const Case cases[] = {
        {"xx", "es", "en"}, {"EN", "es", "en"}, {"fil", "fil", "fil"},
        {"", "es", "en"},   {"de", "de", "de"},
    };
    for (const auto& c : cases) {
        SettingsHarness harness;
        auto& settings = harness.load();
        settings.translationTargetLanguage.set(c.stored);
        settings.selectionTranslationTargetLanguage.set(c.stored);
        EXPECT_EQ(resolvedTranslationTarget(settings), c.dictation) << c.stored;
        EXPECT_EQ(resolvedSelectionTranslationTarget(settings), c.selection) << c.stored;
        // Resolution leaves the stored code alone.
        EXPECT_EQ(settings.translationTargetLanguage.get(), c.stored);
    }
    EXPECT_EQ(resolvedTranslationTarget("xx", "yy"), "en");
}

TEST(SeriesPreferences, UpdateWritesTheWholeMap) {
    SettingsHarness harness;
    auto& settings = harness.load();
    int announcements = 0;
    auto subscription = settings.calendarSeriesPreferences.subscribe(
        [&](const CalendarSeriesPreferences&) { ++announcements; });

    updateSeriesPreference(settings, CalendarSeriesPreference{}, "");
    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(harness.stored("calendarSeriesPreferences"));

    const CalendarSeriesPreference skipped{std::nullopt, 1, 0, false};
    updateSeriesPreference(settings, skipped, "weekly");
    EXPECT_EQ(seriesPreference(settings, "weekly"), skipped);
    EXPECT_EQ(textOfDataForTest(*harness.stored("calendarSeriesPreferences")),
              R"({"weekly":{"accepts":0,"dismissals":1,"promotionOffered":false}})");

    updateSeriesPreference(settings, std::nullopt, "weekly");
    EXPECT_FALSE(seriesPreference(settings, "weekly"));
    updateSeriesPreference(settings, std::nullopt, "never-stored");
    EXPECT_EQ(announcements, 3);
    EXPECT_EQ(textOfDataForTest(*harness.stored("calendarSeriesPreferences")), "{}");
}

}  // namespace
}  // namespace korvane
