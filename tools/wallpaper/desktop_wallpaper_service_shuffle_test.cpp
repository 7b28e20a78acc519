// The timed shuffle and the page's undo, placement and shuffle buttons.

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "tools/wallpaper/testing/wallpaper_service_world.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::PlistValue;

class WallpaperServiceShuffleTest : public ::testing::Test, public testing::WallpaperServiceWorld {
protected:
    void SetUp() override {
        catalog.pictures = {picture("/usr/share/backgrounds/a.jpg"),
                            picture("/usr/share/backgrounds/b.jpg")};
    }
    void storeLastShuffle(WallTime time) {
        harness.store.standard().set(DesktopWallpaperService::kLastShuffleKey, PlistValue(time));
    }
    std::size_t shuffles() const { return pictures.sets.size(); }
};

TEST_F(WallpaperServiceShuffleTest, AnHourlyShuffleComesAnHourAfterTheStoredOne) {
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::hour);
    storeLastShuffle(main.now() - 59min);
    auto& wallpapers = make();
    const WallTime start = main.now();
    wallpapers.setSuspended(false);
    main.advanceBy(59s);
    settle();
    EXPECT_EQ(shuffles(), 0u);
    main.advanceBy(2s);
    settle();
    EXPECT_EQ(shuffles(), 2u) << "on both displays";
    EXPECT_EQ(wallpapers.lastShuffle(), start + 60s);
    EXPECT_EQ(wallpapers.lastChange.get(), std::nullopt);
    main.advanceBy(59min);
    settle();
    EXPECT_EQ(shuffles(), 2u);
    main.advanceBy(61s);
    settle();
    EXPECT_EQ(shuffles(), 4u);
}

TEST_F(WallpaperServiceShuffleTest, AShuffleMissedWhileTheProgramWasOffComesASecondAfterStart) {
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::hour);
    storeLastShuffle(main.now() - 3h);
    auto& wallpapers = make();
    main.advanceBy(1h);
    settle();
    EXPECT_EQ(shuffles(), 0u) << "nothing while suspended";
    wallpapers.setSuspended(false);
    main.advanceBy(1s);
    settle();
    ASSERT_EQ(shuffles(), 2u);
    EXPECT_EQ(pictures.sets[0].url, pictures.sets[1].url) << "one pick for every display";
    EXPECT_EQ(wallpapers.lastShuffle(), main.now());
}

TEST_F(WallpaperServiceShuffleTest, ChangingTheIntervalStartsItsPeriodNow) {
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::hour);
    storeLastShuffle(main.now() - 30min);
    auto& wallpapers = make();
    wallpapers.setSuspended(false);
    main.advanceBy(10min);
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::day);
    EXPECT_EQ(wallpapers.lastShuffle(), main.now());
    main.advanceBy(23h);
    settle();
    EXPECT_EQ(shuffles(), 0u);
    main.advanceBy(1h + 1s);
    settle();
    EXPECT_EQ(shuffles(), 2u);

    // Never and wake keep the stored time and have no timer.
    const auto stored = wallpapers.lastShuffle();
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::wake);
    EXPECT_FALSE(wallpapers.hasShuffleTimerForTest());
    EXPECT_EQ(wallpapers.lastShuffle(), stored);
}

TEST_F(WallpaperServiceShuffleTest, AWakeShufflesOnWakeupAndOtherwiseOnlyWhatIsDue) {
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::wake);
    auto& wallpapers = make();
    events.post(platform::SystemEvent::screensDidWake);
    settle();
    EXPECT_EQ(shuffles(), 0u) << "suspended";
    wallpapers.setSuspended(false);
    EXPECT_FALSE(wallpapers.hasShuffleTimerForTest());
    events.post(platform::SystemEvent::screensDidWake);
    settle();
    EXPECT_EQ(shuffles(), 2u);
    events.post(platform::SystemEvent::screensDidWake);
    settle();
    EXPECT_EQ(shuffles(), 4u);

    settings.wallpaperShuffle.set(WallpaperShuffleInterval::hour);
    events.post(platform::SystemEvent::screensDidWake);
    settle();
    EXPECT_EQ(shuffles(), 4u) << "not due yet";
    EXPECT_TRUE(wallpapers.hasShuffleTimerForTest());
}

TEST_F(WallpaperServiceShuffleTest, TheSourceIsTheSettingsCollectionOrElseTheSystemsPictures) {
    settings.wallpaperFolders.set({"/p/Walls"});
    scans["file:///p/Walls"] = {platform::FolderAccess::allowed, {"x.png"}};
    existing.insert("/p/Walls/x.png");
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::wake);
    settings.wallpaperShuffleSource.set("folder:/p/Walls");
    auto& wallpapers = make();
    wallpapers.setSuspended(false);
    events.post(platform::SystemEvent::screensDidWake);
    settle();
    ASSERT_EQ(shuffles(), 2u);
    EXPECT_EQ(pictures.sets[0].url, "file:///p/Walls/x.png");

    settings.wallpaperShuffleSource.set("folder:");
    events.post(platform::SystemEvent::screensDidWake);
    settle();
    ASSERT_EQ(shuffles(), 4u);
    EXPECT_TRUE(pictures.sets[2].url.starts_with("file:///usr/share/backgrounds/"));
}

TEST_F(WallpaperServiceShuffleTest, UndoPutsBackOnlyWhatCanBePutBackAndIsSpentEitherWay) {
    const WallpaperItem sea = picture("/p/sea.jpg");
    // The desktop's own timed background is no picture to put back, though its file is there.
    pictures.screensShown[0].pictureUrl = "file:///usr/share/backgrounds/gnome/adwaita-timed.xml";
    existing.insert("/usr/share/backgrounds/gnome/adwaita-timed.xml");
    pictures.screensShown[1].pictureUrl = wallpaperFileUrl("/p/dunes.jpg");
    pictures.screensShown[1].options = {2, false, std::nullopt};
    existing.insert("/p/dunes.jpg");
    auto& wallpapers = make();
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::all(), true));
    pictures.sets.clear();
    wallpapers.undo();
    EXPECT_EQ(wallpapers.lastChange.get(), std::nullopt);
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0], (platform::DesktopPicturesSim::Set{
                                    2, "file:///p/dunes.jpg", {2, false, std::nullopt}}));
    wallpapers.undo();
    EXPECT_EQ(pictures.sets.size(), 1u) << "a second undo does nothing";

    // A display gone since is logged and passed over.
    ASSERT_TRUE(wallpapers.use(sea, WallpaperTarget::all(), true));
    pictures.sets.clear();
    pictures.screensShown.pop_back();
    testing::LogCapture log("Wallpaper");
    wallpapers.undo();
    EXPECT_EQ(log.lines().size(), 1u);
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0].number, 1u);
}

// GNOME keeps a light and a dark picture and styles the placements do not name (tiled): undo
// gives it back every key as it was, not the picture it showed written into both.
TEST_F(WallpaperServiceShuffleTest, UndoGivesTheDesktopBackEveryKeyItKeptBehindThePicture) {
    const platform::DesktopPictureKeys kept{{{"picture-uri", "file:///p/day.jpg"},
                                             {"picture-uri-dark", "file:///p/night.jpg"},
                                             {"picture-options", "wallpaper"},
                                             {"primary-color", "#023c88"}}};
    pictures.onePictureForAll = true;
    for (platform::DesktopPictureScreen& screen : pictures.screensShown) {
        screen.pictureUrl = "file:///p/day.jpg";
        screen.keys = kept;
    }
    existing.insert("/p/day.jpg");
    auto& wallpapers = make();
    ASSERT_TRUE(wallpapers.use(picture("/p/sea.jpg"), WallpaperTarget::all(), true));
    pictures.sets.clear();
    wallpapers.undo();
    EXPECT_TRUE(pictures.sets.empty());
    EXPECT_EQ(pictures.restores,
              (std::vector<platform::DesktopPicturesSim::Restore>{{1, kept}, {2, kept}}));
    // The display shows the picture put back while the desktop catches up.
    EXPECT_EQ(wallpapers.displays.get()[0].current, "file:///p/day.jpg");
}

TEST_F(WallpaperServiceShuffleTest, ANewPlacementPlacesAnewOnlyTheUsersOwnPicturesOnScreen) {
    pictures.screensShown.push_back({.number = 3, .name = "Three", .width = 800, .height = 600});
    pictures.screensShown[0].pictureUrl = wallpaperFileUrl("/p/deleted.jpg");
    pictures.screensShown[1].pictureUrl = picture("/p/mine.jpg").url;
    pictures.screensShown[2].pictureUrl = picture("/p/fit.jpg").url;
    pictures.screensShown[2].options = {3, false, std::nullopt};
    auto& wallpapers = make();
    wallpapers.setPlacement(WallpaperPlacement::fit, WallpaperTarget::all());
    EXPECT_EQ(settings.wallpaperPlacement.get(), WallpaperPlacement::fit);
    ASSERT_EQ(pictures.sets.size(), 1u);
    EXPECT_EQ(pictures.sets[0].number, 2u);
    EXPECT_EQ(pictures.sets[0].options, (platform::DesktopPictureOptions{3, false, std::nullopt}));
    EXPECT_EQ(wallpapers.lastChange.get(), std::nullopt) << "not recorded";
}

TEST_F(WallpaperServiceShuffleTest, TheShuffleButtonRecordsItsPickAndAnEmptyCollectionFails) {
    const WallpaperItem only = picture("/p/only.jpg");
    settings.wallpaperPictures.set({"/p/only.jpg"});
    pictures.screensShown[0].pictureUrl = only.url;
    pictures.screensShown[1].pictureUrl = only.url;
    auto& wallpapers = make();
    EXPECT_TRUE(wallpapers.shuffle(WallpaperCollection::added(), WallpaperTarget::all()));
    ASSERT_TRUE(wallpapers.lastChange.get());
    EXPECT_EQ(wallpapers.lastChange.get()->item, only);
    EXPECT_EQ(shuffles(), 2u);

    wallpapers.undo();
    EXPECT_FALSE(wallpapers.shuffle(WallpaperCollection::colors(), WallpaperTarget::all()));
    EXPECT_EQ(shuffles(), 4u) << "undo put the picture back on both, nothing more";
    EXPECT_EQ(wallpapers.lastChange.get(), std::nullopt);
    EXPECT_EQ(wallpapers.lastShuffle(), std::nullopt) << "the button is no timed shuffle";
}

}  // namespace
}  // namespace korvane
