#include "island/layout/arrangement/island_band_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace korvane {
namespace {

// Metrics whose band sides are `side` wide each (beside a 180-point housing).
IslandMetrics metricsWithSide(double side) {
    IslandMetrics metrics;
    metrics.housingWidth = 180;
    metrics.openWidth = 2 * (side + 12) + 36 + 180;
    metrics.edgeInset = 38;
    metrics.bandInset = 6;
    return metrics;
}

constexpr IslandFeatures kEverything{true, true};
// The sim's offer: screen sharing available, a battery whose reading is 30 wide.
constexpr IslandBandOffer kSimOffer{true, true, true, 30.0};

std::string names(const IslandBandLayout& band) {
    std::string text;
    for (const auto& group : band.groups) {
        text += "[";
        for (const auto& item : group) {
            text += item.tool ? std::string(islandToolRawValue(*item.tool))
                              : std::string(islandTabRawValue(item.tab));
            text += " ";
        }
        text += "]";
    }
    return text;
}

TEST(IslandBandLayoutTest, TabsStandInTheirGroupsWithTheAssistantAfterMeetings) {
    const auto band = IslandBandLayout::make(metricsWithSide(400), kEverything, kSimOffer);
    EXPECT_EQ(names(band),
              "[home chat meetings assistant reminders ][music weather wallpaper ]"
              "[clipboard calculator emoji ]");
    EXPECT_EQ(band.groups[0][3].tab, IslandTab::meetings);
    EXPECT_DOUBLE_EQ(band.sideWidth, 400);
    EXPECT_DOUBLE_EQ(band.reach, 32);

    const std::vector<IslandTab> trailing = {IslandTab::apps,     IslandTab::downloads,
                                             IslandTab::system,   IslandTab::displays,
                                             IslandTab::battery,  IslandTab::notifications};
    EXPECT_EQ(band.trailingTabs, trailing);
    EXPECT_TRUE(band.showsScreenSharing);

    // Weather is left out when the feature is missing or the page content does not offer it.
    IslandBandOffer noWeather = kSimOffer;
    noWeather.showsWeather = false;
    const std::string withoutWeather =
        "[home chat meetings assistant reminders ][music wallpaper ][clipboard calculator emoji ]";
    EXPECT_EQ(names(IslandBandLayout::make(metricsWithSide(400), kEverything, noWeather)),
              withoutWeather);
    EXPECT_EQ(names(IslandBandLayout::make(metricsWithSide(400), {false, true}, kSimOffer)),
              withoutWeather);

    IslandBandOffer noNotifications = kSimOffer;
    noNotifications.showsNotifications = false;
    const auto quiet = IslandBandLayout::make(metricsWithSide(400), kEverything, noNotifications);
    EXPECT_EQ(quiet.trailingTabs.back(), IslandTab::battery);

    // The page is where the mirror is turned on, so the band offers it while the mirror is off.
    EXPECT_TRUE(islandBandOffersNotifications(false, false));
    EXPECT_TRUE(islandBandOffersNotifications(true, true));
    EXPECT_FALSE(islandBandOffersNotifications(true, false))
        << "mirrored without a list: nothing to list";
}

// Leading counts [5, 3, 3]: regular needs 26·11 + 2·8 + 12 = 314, compact 24·11 + 8 + 12 = 284.
// Trailing with the sim's offer: 8 items besides the battery, reading 30: regular needs
// 208 + 18 + 5 + 74.5 = 305.5, compact with the reading 192 + 9 + 3 + 70.5 = 274.5.
TEST(IslandBandLayoutTest, EachSideShrinksThroughItsFitsAndNeverDropsAnItem) {
    struct Case {
        double side;
        IslandBandSizing leading;
        IslandBandSizing trailing;
    };
    IslandBandSizing compactWithoutReading = kIslandBandCompact;
    compactWithoutReading.showsBatteryReading = false;
    const Case cases[] = {
        {314, kIslandBandRegular, kIslandBandRegular},
        {305.5, kIslandBandCompact, kIslandBandRegular},
        {300, kIslandBandCompact, kIslandBandCompact},
        {283, kIslandBandTight, kIslandBandCompact},
        {274, kIslandBandTight, compactWithoutReading},
        {0, kIslandBandTight, compactWithoutReading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const auto band = IslandBandLayout::make(metricsWithSide(c.side), kEverything, kSimOffer);
        EXPECT_EQ(band.leading, c.leading);
        EXPECT_EQ(band.trailing, c.trailing);
        EXPECT_EQ(band.groups.size(), 3u);
        EXPECT_EQ(band.trailingTabs.size(), 6u);
    }
    // A housing wider than the island leaves sides of 0, which still get a fit.
    IslandMetrics crowded = metricsWithSide(10);
    crowded.housingWidth = 1000;
    const auto band = IslandBandLayout::make(crowded, kEverything, kSimOffer);
    EXPECT_DOUBLE_EQ(band.sideWidth, 0);
    EXPECT_EQ(band.leading, kIslandBandTight);
}

// What the trailing side counts: one item fewer without notifications or without the
// screen-sharing button (X11), and no reading width without a battery.
TEST(IslandBandLayoutTest, TrailingFitCountsOnlyWhatStandsThere) {
    struct Case {
        const char* name;
        IslandBandOffer offer;
        double side;
        IslandBandSizing expected;
    };
    IslandBandOffer noNotifications = kSimOffer;
    noNotifications.showsNotifications = false;
    IslandBandOffer x11 = kSimOffer;
    x11.screenSharingAvailable = false;
    IslandBandOffer noBattery = kSimOffer;
    noBattery.batteryReadingWidth = std::nullopt;
    // 7 items: 182 + 16 + 5 + 74.5 = 277.5. No battery, 8 items: 208 + 16 + 5 = 229.
    const Case cases[] = {
        {"sim", kSimOffer, 277.5, kIslandBandCompact},
        {"no notifications", noNotifications, 277.5, kIslandBandRegular},
        {"no notifications, narrower", noNotifications, 277, kIslandBandCompact},
        {"x11", x11, 277.5, kIslandBandRegular},
        {"no battery", noBattery, 229, kIslandBandRegular},
        {"no battery, narrower", noBattery, 228, kIslandBandCompact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto band = IslandBandLayout::make(metricsWithSide(c.side), kEverything, c.offer);
        EXPECT_EQ(band.trailing, c.expected);
    }
    const auto x11Band = IslandBandLayout::make(metricsWithSide(400), kEverything, x11);
    EXPECT_FALSE(x11Band.showsScreenSharing);
    // Without a battery the battery tab still stands; it decides itself what to draw.
    const auto plain = IslandBandLayout::make(metricsWithSide(400), kEverything, noBattery);
    EXPECT_EQ(plain.trailingTabs[4], IslandTab::battery);
}

TEST(IslandBandLayoutTest, StatusTabsAndTheAssistantHaveTheirOwnButtons) {
    const auto band = IslandBandLayout::make(metricsWithSide(400), kEverything, kSimOffer);
    std::string views;
    for (const auto& group : band.groups) {
        for (const auto& item : group) {
            views += std::string(islandBandButtonViewName(islandBandButtonView(item))) + " ";
        }
    }
    for (IslandTab tab : band.trailingTabs) {
        views += std::string(islandBandButtonViewName(islandBandButtonView({tab, std::nullopt}))) +
                 " ";
    }
    EXPECT_EQ(views,
              "tab tab tab assistant reminders tab weather tab tab tab tab "
              "tab downloads tab tab battery notifications ");
}

}  // namespace
}  // namespace korvane
