#include "app/about/about_pillar.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane::app {
namespace {

std::vector<std::string> titles(const std::vector<AboutFeature>& features) {
    std::vector<std::string> result;
    for (const auto& feature : features) result.push_back(feature.title);
    return result;
}

TEST(AboutPillarTest, RawValuesRoundTripAndUnknownTextGivesNone) {
    for (AboutPillar pillar : kAllAboutPillars) {
        EXPECT_EQ(aboutPillarFromRawValue(aboutPillarRawValue(pillar)), pillar);
    }
    EXPECT_EQ(aboutPillarRawValue(AboutPillar::ai), "ai");
    EXPECT_FALSE(aboutPillarFromRawValue("Voice"));
    EXPECT_FALSE(aboutPillarFromRawValue(""));
}

TEST(AboutPillarTest, VoiceAndAiListsIgnoreTheIslandSwitches) {
    for (const IslandFeatures available : {IslandFeatures{false, false}, IslandFeatures{true, true}}) {
        const auto voice = aboutPillarFeatures(AboutPillar::voice, available);
        ASSERT_EQ(voice.size(), 6u);
        EXPECT_EQ(voice.front(), (AboutFeature{"Dictate", "mic.fill"}));
        EXPECT_EQ(voice.back(), (AboutFeature{"Translate Selection", "character.bubble.fill"}));
        EXPECT_EQ(titles(aboutPillarFeatures(AboutPillar::ai, available)),
                  (std::vector<std::string>{"Assist", "Meeting Notes", "Chat"}));
    }
}

TEST(AboutPillarTest, IslandListFollowsTheBuildsOptionalFeatures) {
    struct Case {
        IslandFeatures available;
        std::size_t count;
        std::vector<std::string> firstThree;
        std::vector<std::string> firstTwoTools;  // after the 13 or 12 pages
    };
    const Case cases[] = {
        {{true, true}, 25, {"Reminders", "Music", "Weather"}, {"Microphone", "Recognize Song"}},
        {{false, true}, 24, {"Reminders", "Music", "Wallpaper"}, {"Microphone", "Recognize Song"}},
        {{true, false}, 24, {"Reminders", "Music", "Weather"}, {"Microphone", "Stopwatch"}},
        {{false, false}, 23, {"Reminders", "Music", "Wallpaper"}, {"Microphone", "Stopwatch"}},
    };
    for (const auto& testCase : cases) {
        const auto list = titles(aboutPillarFeatures(AboutPillar::island, testCase.available));
        ASSERT_EQ(list.size(), testCase.count);
        EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 3), testCase.firstThree);
        const std::size_t pages = testCase.available.weather ? 13 : 12;
        EXPECT_EQ(std::vector<std::string>(list.begin() + pages, list.begin() + pages + 2),
                  testCase.firstTwoTools);
        EXPECT_EQ(list.back(), "Lock Screen");
    }
}

TEST(AboutPillarTest, IslandListMatchesTheFullTable) {
    const std::vector<AboutFeature> expected = {
        {"Reminders", "checklist"},
        {"Music", "music.note"},
        {"Weather", "cloud.sun.fill"},
        {"Wallpaper", "photo.tv"},
        {"Clipboard", "list.clipboard"},
        {"Calculator", "plus.forwardslash.minus"},
        {"Emoji", "face.smiling"},
        {"Apps", "square.grid.3x3.fill"},
        {"Downloads", "arrow.down.circle"},
        {"System Monitor", "gauge.with.dots.needle.67percent"},
        {"Displays", "display"},
        {"Battery", "battery.100percent"},
        {"Notifications", "bell.fill"},
        {"Microphone", "mic"},
        {"Recognize Song", "shazam.logo.fill"},
        {"Stopwatch", "stopwatch"},
        {"Timer", "timer"},
        {"Screenshot", "camera.viewfinder"},
        {"Screen Recording", "record.circle"},
        {"Color Picker", "eyedropper"},
        {"Camera Mirror", "web.camera"},
        {"Keep Awake", "cup.and.saucer"},
        {"Lock Keyboard", "keyboard"},
        {"Focus", "moon.fill"},
        {"Lock Screen", "lock"},
    };
    EXPECT_EQ(aboutPillarFeatures(AboutPillar::island, {true, true}), expected);
}

TEST(AboutPillarTest, ExcludedPagesAndToolsNeverAppearAndIdentitiesAreUnique) {
    const std::set<std::string> never = {"Home",   "Chat",        "Meetings",    "Dictate",
                                         "AI Assistant", "Pin",  "Colors",      "Screenshots",
                                         "Quick Controls"};
    for (AboutPillar pillar : kAllAboutPillars) {
        std::set<std::string> ids;
        for (const auto& feature : aboutPillarFeatures(pillar, {true, true})) {
            EXPECT_TRUE(ids.insert(feature.id()).second) << feature.id();
            if (pillar == AboutPillar::island) {
                EXPECT_FALSE(never.count(feature.title)) << feature.title;
            }
        }
    }
    const auto island = titles(aboutPillarFeatures(AboutPillar::island, {true, true}));
    EXPECT_EQ(std::count(island.begin(), island.end(), "Timer"), 1);
    EXPECT_EQ(std::count(island.begin(), island.end(), "Microphone"), 1);
}

TEST(AboutPillarTest, FeatureIdentityIsSymbolBarTitle) {
    const AboutFeature calculator{"Calculator", "plus.forwardslash.minus"};
    EXPECT_EQ(calculator.id(), "plus.forwardslash.minus|Calculator");
    EXPECT_EQ(calculator.id(), (AboutFeature{"Calculator", "plus.forwardslash.minus"}).id());
    EXPECT_NE(calculator.id(), (AboutFeature{"Rechner", "plus.forwardslash.minus"}).id());
}

}  // namespace
}  // namespace korvane::app
