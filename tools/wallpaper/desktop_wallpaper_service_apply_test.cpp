// Applying wallpapers: what the displays show while the desktop catches up, the undo record and
// its two minutes, and picks carried to other workspaces.

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "tools/wallpaper/testing/wallpaper_service_world.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class WallpaperServiceApplyTest : public ::testing::Test, public testing::WallpaperServiceWorld {
protected:
    const WallpaperItem sea = picture("/p/sea.jpg");
    const WallpaperItem dunes = picture("/p/dunes.jpg");
};

TEST_F(WallpaperServiceApplyTest, APictureJustSetShowsUntilTheDesktopReportsItOrItsTimeIsUp) {
    auto& wallpapers = make();
    pictures.lagReads = 1000;
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::display(1), true));
    EXPECT_EQ(wallpapers.displays.get()[0].current, sea.url);
    EXPECT_EQ(wallpapers.displays.get()[1].current, std::nullopt);
    main.advanceBy(1500ms);
    wallpapers.refreshDisplays();
    EXPECT_EQ(wallpapers.displays.get()[0].current, sea.url) << "still counts at its very end";
    main.advanceBy(1ms);
    wallpapers.refreshDisplays();
    EXPECT_EQ(wallpapers.displays.get()[0].current, std::nullopt) << "the desktop's report again";

    // The desktop catching up drops the entry: a later report stands as it is.
    pictures.lagReads = 0;
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::display(1), true));
    wallpapers.refreshDisplays();
    pictures.screensShown[0].pictureUrl = dunes.url;
    wallpapers.refreshDisplays();
    EXPECT_EQ(wallpapers.displays.get()[0].current, dunes.url);
}

TEST_F(WallpaperServiceApplyTest, TheSamePictureWithAnotherPlacementShowsThePlacementThatWasSet) {
    settings.wallpaperPlacement.set(WallpaperPlacement::center);
    pictures.screensShown[1].pictureUrl = sea.url;
    pictures.screensShown[1].options = {3, true, std::nullopt};
    pictures.lagReads = 1000;
    auto& wallpapers = make();
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::display(2), true));
    wallpapers.refreshDisplays();
    EXPECT_EQ(wallpapers.displays.get()[1].placement, WallpaperPlacement::center);
    main.advanceBy(2s);
    wallpapers.refreshDisplays();
    EXPECT_EQ(wallpapers.displays.get()[1].placement, WallpaperPlacement::fill);
}

TEST_F(WallpaperServiceApplyTest, AGoneTargetSetsEveryDisplayAndAColourAlwaysFills) {
    settings.wallpaperPlacement.set(WallpaperPlacement::center);
    pictures.screensShown.pop_back();
    pictures.screensShown[0].pictureUrl = dunes.url;
    auto& wallpapers = make();
    WallpaperItem teal = picture("/p/Teal.png");
    teal.kind = WallpaperItem::Kind::color;
    ASSERT_TRUE(wallpapers.use(teal, WallpaperTarget::display(2), true));
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0].number, 1u);
    EXPECT_EQ(pictures.sets[0].options.scaling, 3);
    EXPECT_EQ(pictures.sets[0].options.allowsClipping, true);
    const auto& change = wallpapers.lastChange.get();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->placement, WallpaperPlacement::fill);
    EXPECT_EQ(change->previous,
              (std::vector<WallpaperChange::Previous>{{.displayID = 1,
                                                       .url = dunes.url,
                                                       .placement = WallpaperPlacement::fill,
                                                       .fill = std::nullopt,
                                                       .restorable = true}}));
}

TEST_F(WallpaperServiceApplyTest, ASetThatFailsEverywhereLeavesTheLastChangeAndLogsEachDisplay) {
    auto& wallpapers = make();
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::all(), true));
    const auto before = wallpapers.lastChange.get();
    testing::LogCapture log("Wallpaper");
    pictures.refusing = {1, 2};
    EXPECT_FALSE(wallpapers.use(dunes, WallpaperTarget::all(), true));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(wallpapers.lastChange.get(), before);
    // A display that failed gets no settling entry.
    EXPECT_EQ(wallpapers.displays.get()[0].current, sea.url);
}

TEST_F(WallpaperServiceApplyTest, ARecordedChangeStaysUndoableForTwoMinutesFromItsOwnTime) {
    auto& wallpapers = make();
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::all(), true));
    main.advanceBy(60s);
    ASSERT_TRUE(wallpapers.use(dunes, WallpaperTarget::all(), true));
    main.advanceBy(61s);
    ASSERT_TRUE(wallpapers.lastChange.get());
    EXPECT_EQ(wallpapers.lastChange.get()->item, dunes) << "the first change's expiry did nothing";
    main.advanceBy(60s);
    EXPECT_EQ(wallpapers.lastChange.get(), std::nullopt);

    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::all(), true));
    ASSERT_TRUE(wallpapers.use(dunes, WallpaperTarget::all(), false));
    EXPECT_EQ(wallpapers.lastChange.get(), std::nullopt) << "an automatic change ends the undo";
}

TEST_F(WallpaperServiceApplyTest, APickFollowsToWorkspacesThatStillShowAPictureItReplaced) {
    const WallpaperItem rocks = picture("/p/rocks.jpg");
    pictures.screensShown[0].pictureUrl = dunes.url;
    auto& wallpapers = make();
    wallpapers.setSuspended(false);
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::display(1), true));
    pictures.sets.clear();

    // Another workspace that shows dunes gets sea; one that shows rocks (never replaced) keeps it.
    pictures.screensShown[0].pictureUrl = dunes.url;
    events.post(platform::SystemEvent::activeSpaceChanged);
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0].url, sea.url);
    pictures.screensShown[0].pictureUrl = rocks.url;
    events.post(platform::SystemEvent::activeSpaceChanged);
    main.advanceBy(1s);
    EXPECT_EQ(pictures.sets.size(), 1u);

    // Off: a workspace switch sets nothing.
    settings.wallpaperAllSpaces.set(false);
    pictures.screensShown[0].pictureUrl = dunes.url;
    events.post(platform::SystemEvent::activeSpaceChanged);
    main.advanceBy(1s);
    EXPECT_EQ(pictures.sets.size(), 1u);
}

TEST_F(WallpaperServiceApplyTest, TheSecondFollowPassCatchesAWorkspaceReportedLate) {
    pictures.screensShown[0].pictureUrl = dunes.url;
    auto& wallpapers = make();
    wallpapers.setSuspended(false);
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::display(1), true));
    pictures.sets.clear();
    pictures.screensShown[0].pictureUrl = sea.url;
    events.post(platform::SystemEvent::activeSpaceChanged);
    EXPECT_TRUE(pictures.sets.empty());
    pictures.screensShown[0].pictureUrl = dunes.url;  // the new workspace's picture, late
    main.advanceBy(600ms);
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0].url, sea.url);
}

TEST_F(WallpaperServiceApplyTest, ADisplayThatGoesLosesItsSettlingEntryButNotItsPick) {
    pictures.screensShown[1].pictureUrl = dunes.url;
    auto& wallpapers = make();
    wallpapers.setSuspended(false);
    pictures.lagReads = 1000;
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::display(2), true));
    const auto second = pictures.screensShown[1];
    pictures.screensShown.pop_back();
    wallpapers.refreshDisplays();
    pictures.lagReads = 0;
    pictures.screensShown.push_back(second);
    pictures.screensShown[1].pictureUrl = dunes.url;
    wallpapers.refreshDisplays();
    EXPECT_EQ(wallpapers.displays.get()[1].current, dunes.url) << "no settling entry any more";
    pictures.sets.clear();
    events.post(platform::SystemEvent::activeSpaceChanged);
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0].url, sea.url);
}

}  // namespace
}  // namespace korvane
