#include "tools/wallpaper/desktop/wallpaper_desktop.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/sim/display/desktop_pictures_sim.h"

namespace korvane {
namespace {

using platform::DesktopPictureColor;
using platform::DesktopPictureOptions;
using platform::DesktopPictureScreen;

class WallpaperDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.screensShown = {
            {.number = 1, .name = "Built-in", .width = 1920, .height = 1200},
            {.number = 2, .name = "DELL U2720Q", .width = 3840, .height = 2160},
            {.number = std::nullopt, .name = "Unnumbered"},
        };
    }
    platform::DesktopPicturesSim pictures;
    LiveWallpaperDesktop desktop{pictures};
};

TEST_F(WallpaperDesktopTest, ScreensWithANumberAreTheDisplaysInTheirOrder) {
    pictures.screensShown[1].pictureUrl = "file:///p/sea.jpg";
    pictures.screensShown[1].options = {3, std::nullopt, DesktopPictureColor{0, 0.5, 1, 1}};
    const auto displays = desktop.displays();
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_EQ(displays[0].id, 1u);
    EXPECT_EQ(displays[0].current, std::nullopt);
    EXPECT_EQ(displays[1], (WallpaperDisplay{.id = 2,
                                             .name = "DELL U2720Q",
                                             .width = 3840,
                                             .height = 2160,
                                             .current = "file:///p/sea.jpg",
                                             .placement = WallpaperPlacement::fill,
                                             .fill = WallpaperFill{0, 0.5, 1, 1}}));
}

TEST_F(WallpaperDesktopTest, ASetPassesThePlacementsOptionsAndTheFillOnlyWhenGiven) {
    const struct {
        WallpaperPlacement placement;
        DesktopPictureOptions options;
    } cases[] = {
        {WallpaperPlacement::fill, {3, true, std::nullopt}},
        {WallpaperPlacement::fit, {3, false, std::nullopt}},
        {WallpaperPlacement::stretch, {1, false, std::nullopt}},
        {WallpaperPlacement::center, {2, false, std::nullopt}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(desktop.setPicture("file:///p/a.jpg", c.placement, std::nullopt, 1));
        EXPECT_EQ(pictures.sets.back().options, c.options);
    }
    ASSERT_TRUE(desktop.setPicture("file:///p/a.jpg", WallpaperPlacement::fill,
                                   WallpaperFill{0, 0, 0, 1}, 2));
    EXPECT_EQ(pictures.sets.back(),
              (platform::DesktopPicturesSim::Set{
                  2, "file:///p/a.jpg", {3, true, DesktopPictureColor{0, 0, 0, 1}}}));
}

TEST_F(WallpaperDesktopTest, AGoneDisplayFailsWithoutAskingTheDesktopAndFailuresAreLogged) {
    testing::LogCapture log("Wallpaper");
    const auto gone =
        desktop.setPicture("file:///p/a.jpg", WallpaperPlacement::fill, std::nullopt, 9);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), WallpaperError::displayGone());
    EXPECT_TRUE(pictures.sets.empty());

    pictures.refusing = {2};
    const auto refused =
        desktop.setPicture("file:///p/a.jpg", WallpaperPlacement::fill, std::nullopt, 2);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().domain(), "sim");
    logWallpaperFailure(refused.error(), 2);
    logWallpaperFailure(gone.error(), 9);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.messages()[0], "Couldn't set the wallpaper on display 2: <private> [sim 7]");
    EXPECT_EQ(log.messages()[1],
              "Couldn't set the wallpaper on display 9: <private> [WallpaperError 0]");
}

}  // namespace
}  // namespace korvane
