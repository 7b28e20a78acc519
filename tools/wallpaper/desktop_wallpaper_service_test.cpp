// The wallpaper service's set-up and its catalogue: folders and added pictures from the settings,
// the collections, adding, loading, scanning, tiles and the page's watch.

#include "tools/wallpaper/desktop_wallpaper_service.h"

#include <gtest/gtest.h>

#include "tools/wallpaper/testing/wallpaper_service_world.h"

namespace korvane {
namespace {

using platform::FolderAccess;

class WallpaperServiceCatalogueTest : public ::testing::Test,
                                      public testing::WallpaperServiceWorld {};

TEST_F(WallpaperServiceCatalogueTest, FoldersKeepWhatTheyHadAndNewOnesStartUnscanned) {
    const WallpaperFolder kept{
        "file:///p/Y",
        "Y",
        {picture("/p/Y/a.png"), picture("/p/Y/b.png"), picture("/p/Y/c.png")},
        FolderAccess::allowed};
    const auto made =
        DesktopWallpaperService::makeFolders({"/p/X", " /p/Y/ "}, {kept}, "/home/ann");
    EXPECT_EQ(made, (std::vector<WallpaperFolder>{{"file:///p/X", "X", {}, std::nullopt}, kept}));
    WallpaperFolder unscanned = kept;
    unscanned.access.reset();
    EXPECT_NE(unscanned, kept);
}

TEST_F(WallpaperServiceCatalogueTest, StartsSuspendedWithTheStoredFoldersAndPictures) {
    settings.wallpaperFolders.set({"~/Walls"});
    settings.wallpaperPictures.set({"/p/sea.jpg", "/p/gone.jpg"});
    settings.wallpaperShuffle.set(WallpaperShuffleInterval::hour);
    picture("/p/sea.jpg");
    auto& wallpapers = make();
    EXPECT_EQ(wallpapers.folders.get().size(), 1u);
    EXPECT_EQ(wallpapers.folders.get()[0].path(), "/home/ann/Walls");
    EXPECT_EQ(wallpapers.added.get(), std::vector<WallpaperItem>{picture("/p/sea.jpg")});
    // Nothing is read, scanned, observed or timed until asked.
    EXPECT_EQ(work.queuedCount(), 0u);
    EXPECT_EQ(pictures.reads, 0);
    EXPECT_EQ(events.observerCount(), 0);
    EXPECT_FALSE(wallpapers.hasShuffleTimerForTest());
    events.post(platform::SystemEvent::screensDidWake);
    EXPECT_TRUE(pictures.sets.empty());

    // A change of the folders reaches the service once, and the new folder is scanned.
    settings.wallpaperFolders.set({"~/Walls", "/p/Art"});
    EXPECT_EQ(wallpapers.folders.get().size(), 2u);
    settle();
    EXPECT_EQ(scansRun, 1);
    EXPECT_EQ(wallpapers.folders.get()[1].access, FolderAccess::missing);

    wallpapers.setSuspended(false);
    wallpapers.setSuspended(false);
    EXPECT_EQ(events.observerCount(), 3);
    EXPECT_TRUE(wallpapers.hasShuffleTimerForTest());
}

TEST_F(WallpaperServiceCatalogueTest, CollectionsTitlesAndNamesFollowThePublishedLists) {
    settings.wallpaperFolders.set({"/p/A", "/p/B"});
    auto& wallpapers = make();
    const std::vector<WallpaperCollection> folders{WallpaperCollection::inFolder("/p/A"),
                                                   WallpaperCollection::inFolder("/p/B")};
    auto expected = std::vector{WallpaperCollection::pictures(), WallpaperCollection::colors()};
    expected.insert(expected.end(), folders.begin(), folders.end());
    EXPECT_EQ(wallpapers.collections(), expected);

    const auto added = wallpapers.addPictures(
        {"file:///p/.hidden.jpg", "file:///p/notes.txt", wallpaperFileUrl("/p/Sea View.jpeg")});
    existing.insert("/p/Sea View.jpeg");
    EXPECT_EQ(added, std::nullopt) << "the file is not there yet";
    EXPECT_EQ(settings.wallpaperPictures.get(), std::vector<std::string>{"/p/Sea View.jpeg"});
    EXPECT_EQ(wallpapers.addPictures({wallpaperFileUrl("/p/Sea View.jpeg")}),
              picture("/p/Sea View.jpeg"));
    expected.insert(expected.begin() + 2, WallpaperCollection::added());
    EXPECT_EQ(wallpapers.collections(), expected);
    EXPECT_EQ(wallpapers.addPictures({"file:///p/notes.txt"}), std::nullopt);

    const auto unknown = WallpaperCollection::inFolder("/p/Gone Away");
    EXPECT_TRUE(wallpapers.items(unknown).empty());
    EXPECT_EQ(wallpapers.title(unknown), "Gone Away");
    EXPECT_EQ(wallpapers.title(folders[0]), "A");
    EXPECT_EQ(wallpapers.title(WallpaperCollection::added()), "Your Pictures");
    EXPECT_EQ(wallpapers.displayName("file:///else/Sea%20View.heic"), "Sea View");
    EXPECT_EQ(wallpapers.displayName(std::nullopt), std::nullopt);
}

TEST_F(WallpaperServiceCatalogueTest, AddingAKnownFolderKeepsTheListAndStillGivesItsCollection) {
    settings.wallpaperFolders.set({"/p/A/"});
    auto& wallpapers = make();
    EXPECT_EQ(wallpapers.addFolders({"file:///p/./A"}), WallpaperCollection::inFolder("/p/A"));
    EXPECT_EQ(settings.wallpaperFolders.get(), std::vector<std::string>{"/p/A/"});
    EXPECT_EQ(wallpapers.addFolders({"file:///p/B", "file:///p/A"}),
              WallpaperCollection::inFolder("/p/B"));
    EXPECT_EQ(settings.wallpaperFolders.get(), (std::vector<std::string>{"/p/A/", "/p/B"}));
    EXPECT_EQ(wallpapers.addFolders({}), std::nullopt);
}

TEST_F(WallpaperServiceCatalogueTest, LoadingReadsTheSystemOnceAndEveryFolderEachTime) {
    catalog.pictures = {picture("/usr/share/backgrounds/a.png")};
    settings.wallpaperFolders.set({"/p/A"});
    scans["file:///p/A"] = {FolderAccess::allowed, {"b.png", "a.jpg", "x.txt"}};
    auto& wallpapers = make();
    int loaded = 0;
    wallpapers.load([&] { ++loaded; });
    EXPECT_EQ(loaded, 0) << "the catalogue is read off the main thread";
    settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(wallpapers.hasLoaded.get());
    EXPECT_EQ(wallpapers.pictures.get(), catalog.pictures);
    const WallpaperFolder& folder = wallpapers.folders.get()[0];
    EXPECT_EQ(folder.access, FolderAccess::allowed);
    ASSERT_EQ(folder.items.size(), 2u);
    EXPECT_EQ(folder.items[0].name, "a");

    // A scan that finds what is there publishes nothing.
    int published = 0;
    const Subscription counting = wallpapers.folders.subscribe([&](const auto&) { ++published; });
    wallpapers.load([&] { ++loaded; });
    settle();
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(catalogReads, 1);
    EXPECT_EQ(scansRun, 2);
    EXPECT_EQ(published, 0);

    // A folder removed while its scan runs takes nothing.
    scans["file:///p/A"] = {FolderAccess::denied, {}};
    wallpapers.load({});
    settings.wallpaperFolders.set({});
    settle();
    EXPECT_TRUE(wallpapers.folders.get().empty());
}

TEST_F(WallpaperServiceCatalogueTest, TilesAreKeptByPathAndSizeAndAFailedOneIsTriedAgain) {
    auto& wallpapers = make();
    const std::string sea = "file:///p/sea.jpg";
    std::vector<WallpaperThumbnail> got;
    const auto keep = [&](WallpaperThumbnail tile) { got.push_back(std::move(tile)); };
    wallpapers.thumbnail(sea, std::nullopt, 120, keep);
    wallpapers.thumbnail(sea, std::nullopt, 240, keep);
    EXPECT_TRUE(got.empty()) << "decoded off the main thread";
    settle();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->size.width, 120);
    EXPECT_EQ(got[1]->size.width, 240);
    EXPECT_EQ(wallpapers.cachedThumbnail("file:///p/./sea.jpg", 120), got[0]);
    wallpapers.thumbnail(sea, std::nullopt, 240, keep);
    EXPECT_EQ(got.size(), 3u) << "a kept tile comes at once";
    EXPECT_EQ(decodes, 2);

    undecodable.insert("file:///p/broken.png");
    wallpapers.thumbnail("file:///p/broken.png", std::nullopt, 120, keep);
    settle();
    EXPECT_EQ(got.back(), nullptr);
    EXPECT_EQ(wallpapers.cachedThumbnail("file:///p/broken.png", 120), nullptr);
    wallpapers.thumbnail("file:///p/broken.png", std::nullopt, 120, keep);
    settle();
    EXPECT_EQ(decodes, 4);
}

TEST_F(WallpaperServiceCatalogueTest, AWatchRefreshesEveryTwoSecondsUntilItsTokenGoes) {
    auto& wallpapers = make();
    std::optional<Subscription> watch = wallpapers.watch();
    EXPECT_EQ(wallpapers.watchersForTest(), 1);
    EXPECT_EQ(pictures.reads, 1) << "the displays are read at once";
    EXPECT_EQ(wallpapers.displays.get().size(), 2u);
    settle();
    main.advanceBy(std::chrono::seconds(2));
    EXPECT_EQ(pictures.reads, 2);
    pictures.screensShown[0].pictureUrl = "file:///p/sea.jpg";
    main.advanceBy(std::chrono::seconds(2));
    EXPECT_EQ(wallpapers.displays.get()[0].current, "file:///p/sea.jpg");
    // A screen change refreshes at once while a page watches, not otherwise.
    events.post(platform::SystemEvent::screenParametersChanged);
    wallpapers.setSuspended(false);
    events.post(platform::SystemEvent::screenParametersChanged);
    EXPECT_EQ(pictures.reads, 4);

    main.advanceBy(std::chrono::seconds(1));
    watch.reset();
    EXPECT_EQ(wallpapers.watchersForTest(), 0);
    main.advanceBy(std::chrono::seconds(10));
    events.post(platform::SystemEvent::screenParametersChanged);
    EXPECT_EQ(pictures.reads, 4);
}

}  // namespace
}  // namespace korvane
