#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tools/wallpaper/catalogue/wallpaper_collection.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"
#include "tools/wallpaper/desktop/wallpaper_placement_options.h"
#include "tools/wallpaper/wallpaper_shuffle_schedule.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {
namespace {

std::vector<std::uint32_t> idsOf(const std::vector<WallpaperDisplay>& displays) {
    std::vector<std::uint32_t> ids;
    for (const auto& display : displays)
        ids.push_back(display.id);
    return ids;
}

TEST(WallpaperRecordsTest, ATargetNamingAGoneDisplayOrAnyTargetOnOneDisplayCoversEveryDisplay) {
    const std::vector<WallpaperDisplay> two{{.id = 1}, {.id = 2}};
    const std::vector<WallpaperDisplay> one{{.id = 1}};
    const struct {
        const char* name;
        WallpaperTarget target;
        std::vector<WallpaperDisplay> displays;
        std::vector<std::uint32_t> covered;
    } cases[] = {
        {"one of two", WallpaperTarget::display(2), two, {2}},
        {"all of two", WallpaperTarget::all(), two, {1, 2}},
        {"a gone one", WallpaperTarget::display(2), one, {1}},
        {"the only one", WallpaperTarget::display(1), one, {1}},
        {"none connected", WallpaperTarget::display(1), {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(displaysCovered(c.target, c.displays)), c.covered) << c.name;
}

TEST(WallpaperRecordsTest, PlacementsReadAndWriteTheDesktopsImageOptions) {
    const struct {
        WallpaperPlacement placement;
        int scaling;
        bool clipping;
    } written[] = {
        {WallpaperPlacement::fill, 3, true},
        {WallpaperPlacement::fit, 3, false},
        {WallpaperPlacement::stretch, 1, false},
        {WallpaperPlacement::center, 2, false},
    };
    for (const auto& c : written) {
        EXPECT_EQ(desktopScaling(c.placement), c.scaling);
        EXPECT_EQ(desktopAllowsClipping(c.placement), c.clipping);
        EXPECT_EQ(wallpaperPlacementOf(c.scaling, c.clipping), c.placement);
    }
    const struct {
        std::optional<int> scaling;
        std::optional<bool> clipping;
        WallpaperPlacement read;
    } read[] = {
        {std::nullopt, false, WallpaperPlacement::fill},
        {3, std::nullopt, WallpaperPlacement::fill},
        {0, false, WallpaperPlacement::fill},
        {7, false, WallpaperPlacement::fill},
        {1, true, WallpaperPlacement::stretch},
    };
    for (const auto& c : read)
        EXPECT_EQ(wallpaperPlacementOf(c.scaling, c.clipping), c.read);
    EXPECT_EQ(wallpaperPlacementFromRawValue("Fill"), std::nullopt);
}

TEST(WallpaperRecordsTest, FolderCollectionsKeepTheirPathAsStored) {
    EXPECT_EQ(WallpaperCollection::fromIdentifier("folder:/home/ann/My Walls"),
              WallpaperCollection::inFolder("/home/ann/My Walls"));
    EXPECT_EQ(WallpaperCollection::inFolder("~/Walls").identifier(), "folder:~/Walls");
}

TEST(WallpaperRecordsTest, ItemsThatDifferOnlyInTheirThumbnailAreTwoItemsWithOneIdentity) {
    const WallpaperItem plain{.url = "file:///usr/share/backgrounds/Sea%20View.png", .name = "Sea"};
    WallpaperItem framed = plain;
    framed.thumbnail = "file:///usr/share/backgrounds/Sea%20View%20Thumbnail.png";
    EXPECT_NE(plain, framed);
    EXPECT_EQ(plain.id(), framed.id());
    EXPECT_EQ(plain.id(), "/usr/share/backgrounds/Sea View.png");
}

TEST(WallpaperRecordsTest, StandardisedPathsResolveStepsAndTheLastSeparator) {
    const struct {
        const char* url;
        const char* path;
    } cases[] = {
        {"file:///a/./b/../c/", "/a/c"},
        {"file:///", "/"},
        {"file:///usr/share/Sea%20View.png", "/usr/share/Sea View.png"},
        {"file:///a//b.png", "/a/b.png"},
        {"file:///a/b/.", "/a/b"},
        {"file:///a/b/..", "/a"},
        {"file:///a/.b/..c.png", "/a/.b/..c.png"},
        {"file:///a/b/", "/a/b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(standardizedWallpaperPath(c.url), c.path) << c.url;
    EXPECT_EQ(standardizedWallpaperPath("https://example.org/a.jpg"), "https://example.org/a.jpg");
    EXPECT_EQ(wallpaperPathExtension(".hidden"), "");
    EXPECT_EQ(wallpaperNameWithoutExtension("Sea.View.heic"), "Sea.View");
}

TEST(WallpaperRecordsTest, ATimedShuffleFallsDueAPeriodAfterTheLastOne) {
    const WallTime now{std::chrono::hours(1000)};
    const WallTime last = now - std::chrono::minutes(59);
    EXPECT_EQ(wallpaperShuffleDue(WallpaperShuffleInterval::hour, last, now),
              last + std::chrono::hours(1));
    EXPECT_EQ(wallpaperShuffleDue(WallpaperShuffleInterval::quarterHour, std::nullopt, now),
              now + std::chrono::minutes(15));
    EXPECT_EQ(wallpaperShuffleDue(WallpaperShuffleInterval::day, last, now),
              last + std::chrono::hours(24));
    EXPECT_EQ(wallpaperShuffleDue(WallpaperShuffleInterval::wake, last, now), std::nullopt);
    EXPECT_EQ(wallpaperShuffleDue(WallpaperShuffleInterval::never, last, now), std::nullopt);
}

}  // namespace
}  // namespace korvane
