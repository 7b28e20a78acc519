#include "app/settings_window/settings_window_frame.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using platform::PlistArray;
using platform::PlistValue;

TEST(SettingsWindowFrame, StoredFramesReadBackAndOddOnesAreUnsaved) {
    const SettingsWindowFrame frame{-40, 25, 755, 700};
    EXPECT_EQ(settingsWindowFrameFromStored(storedSettingsWindowFrame(frame)), frame);

    const std::optional<PlistValue> odd[] = {
        std::nullopt,
        PlistValue("10 10 755 620"),
        PlistValue(PlistArray{10, 10, 755}),
        PlistValue(PlistArray{10, 10, 755, 620, 1}),
        PlistValue(PlistArray{10, 10, 755.5, 620}),
        PlistValue(PlistArray{10, 10, 0, 620}),
        PlistValue(PlistArray{10, 10, 755, -1}),
        PlistValue(PlistArray{std::int64_t{1} << 40, 10, 755, 620}),
    };
    for (const auto& stored : odd)
        EXPECT_EQ(settingsWindowFrameFromStored(stored), std::nullopt);
}

TEST(SettingsWindowFrame, OpensCentredOrWhereItWasKeptOnTheScreens) {
    const SettingsWindowFrame primary{0, 0, 1920, 1050};
    const SettingsWindowFrame right{1920, 0, 1280, 1024};
    const SettingsWindowFrame small{0, 0, 700, 400};
    struct Case {
        const char* name;
        std::optional<SettingsWindowFrame> saved;
        std::vector<SettingsWindowFrame> screens;
        SettingsWindowFrame opens;
    };
    const Case cases[] = {
        {"first use: 755 by 620, centred on the primary screen",
         std::nullopt,
         {primary, right},
         {582, 215, 755, 620}},
        {"saved and on screen: as it was",
         SettingsWindowFrame{2000, 100, 755, 800},
         {primary, right},
         {2000, 100, 755, 800}},
        {"the width is always the window's",
         SettingsWindowFrame{100, 100, 900, 500},
         {primary},
         {100, 100, 755, 500}},
        {"off the screen it was on: back inside the nearest",
         SettingsWindowFrame{3000, 900, 755, 620},
         {primary, right},
         {2445, 404, 755, 620}},
        {"on no screen now: on the primary one",
         SettingsWindowFrame{9000, 9000, 755, 620},
         {primary, right},
         {1165, 430, 755, 620}},
        {"taller than the screen: the screen's height",
         SettingsWindowFrame{0, 0, 755, 3000},
         {primary},
         {0, 0, 755, 1050}},
        {"shorter than allowed: 470",
         SettingsWindowFrame{0, 0, 755, 100},
         {primary},
         {0, 0, 755, 470}},
        {"a screen smaller than the window keeps its top left",
         SettingsWindowFrame{50, 50, 755, 620},
         {small},
         {0, 0, 755, 470}},
        {"no screens: the saved frame", SettingsWindowFrame{5, 6, 755, 640}, {}, {5, 6, 755, 640}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsWindowOpeningFrame(c.saved, c.screens), c.opens) << c.name;
}

}  // namespace
}  // namespace korvane
