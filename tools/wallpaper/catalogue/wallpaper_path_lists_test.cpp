#include "tools/wallpaper/catalogue/wallpaper_path_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/sim/files/file_types_sim.h"

namespace korvane {
namespace {

constexpr const char* kHome = "/home/ann";

WallpaperItem picture(const char* path, const char* name) {
    return WallpaperItem{.url = std::string("file://") + path, .name = name};
}

TEST(WallpaperPathListsTest, StoredTextsOfOneFolderNormaliseToOneUrlAndBlanksGo) {
    EXPECT_EQ(wallpaperFolderUrls({"  ~/Pictures/Walls/\n", "", " \t", "/home/ann/Pictures/Walls",
                                   "/home/ann/Pictures/./Walls", "Art", "/srv/Sea View"},
                                  kHome),
              (std::vector<std::string>{"file:///home/ann/Pictures/Walls", "file:///home/ann/Art",
                                        "file:///srv/Sea%20View"}));
    EXPECT_EQ(wallpaperPictureUrls({"~"}, kHome), std::vector<std::string>{"file:///home/ann"});
}

TEST(WallpaperPathListsTest, PickedPicturesGoFirstAndAreNeverStoredTwice) {
    const std::vector<std::string> stored{"/p/a.jpg", "~/b.png", "/p/a.jpg"};
    EXPECT_EQ(mergingWallpaperPictures({"file:///home/ann/b.png"}, stored, kHome),
              (std::vector<std::string>{"/home/ann/b.png", "/p/a.jpg"}));
    EXPECT_EQ(mergingWallpaperPictures({"file:///p/x.jpg", "file:///p/y.jpg"}, stored, kHome),
              (std::vector<std::string>{"/p/x.jpg", "/p/y.jpg", "/p/a.jpg", "/home/ann/b.png"}));
}

TEST(WallpaperPathListsTest, RemovingGivesTheNormalisedListLessThatPath) {
    const std::vector<std::string> stored{"/p/Walls/", " ", "/p/Walls", "/p/Art"};
    EXPECT_EQ(removingWallpaperFolder("file:///p/Elsewhere", stored, kHome),
              (std::vector<std::string>{"/p/Walls", "/p/Art"}));
    EXPECT_EQ(removingWallpaperFolder("file:///p/./Walls/", stored, kHome),
              std::vector<std::string>{"/p/Art"});
    EXPECT_EQ(removingWallpaperPicture("file:///p/Art", stored, kHome),
              std::vector<std::string>{"/p/Walls"});
}

TEST(WallpaperPathListsTest, TheAddedCollectionHoldsExistingVisiblePicturesInStoredOrder) {
    const platform::FileTypesSim types;
    std::vector<std::string> asked;
    const auto exists = [&asked](const std::string& url) {
        asked.push_back(url);
        return url != "file:///p/deleted.jpg";
    };
    const auto items = addedWallpaperItems(
        {"/p/z.heic", "/p/.hidden.png", "/p/notes.txt", "/p/deleted.jpg", "/p/Sea View.JPG"}, kHome,
        types, exists);
    EXPECT_EQ(items, (std::vector<WallpaperItem>{
                         picture("/p/z.heic", "z"),
                         {.url = "file:///p/Sea%20View.JPG", .name = "Sea View"}}));
    // Only image names are looked for on disk.
    EXPECT_EQ(asked, (std::vector<std::string>{"file:///p/z.heic", "file:///p/deleted.jpg",
                                               "file:///p/Sea%20View.JPG"}));
}

TEST(WallpaperPathListsTest, ARandomPickPrefersWhatNoTargetedDisplayShows) {
    const std::vector<WallpaperItem> three{picture("/p/a.jpg", "a"), picture("/p/b.jpg", "b"),
                                           picture("/p/c.jpg", "c")};
    EXPECT_EQ(randomWallpaperPick({}, {}), std::nullopt);
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(
            randomWallpaperPick(three, {"file:///p/./a.jpg", std::nullopt, "file:///p/b.jpg"}),
            three[2]);
        const auto any =
            randomWallpaperPick(three, {"file:///p/a.jpg", "file:///p/b.jpg", "file:///p/c.jpg"});
        ASSERT_TRUE(any);
        EXPECT_NE(std::find(three.begin(), three.end(), *any), three.end());
        EXPECT_EQ(randomWallpaperPick({three[0]}, {"file:///p/a.jpg"}), three[0]);
    }
    // Every item can come up: the draw covers the whole pool.
    std::set<std::string> seen;
    for (int round = 0; round < 200 && seen.size() < 3; ++round)
        seen.insert(randomWallpaperPick(three, {})->name);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(WallpaperPathListsTest, TheReplacedListCollectsEachPictureOnceAndNeverThePick) {
    const std::vector<std::string> replaced{"file:///p/a.jpg"};
    EXPECT_EQ(updatedReplacedPictures(replaced, "file:///p/b.jpg", "file:///p/./a.jpg"), replaced);
    EXPECT_EQ(updatedReplacedPictures(replaced, "file:///p/b.jpg", "file:///p/c.jpg"),
              (std::vector<std::string>{"file:///p/a.jpg", "file:///p/c.jpg"}));
    EXPECT_EQ(updatedReplacedPictures(replaced, "file:///p/a.jpg", "file:///p/c.jpg"),
              std::vector<std::string>{"file:///p/c.jpg"});
    EXPECT_EQ(updatedReplacedPictures({}, "file:///p/a.jpg", std::nullopt),
              std::vector<std::string>{});
}

TEST(WallpaperPathListsTest, TheDesktopsOwnWallpaperMachineryIsRecognisedByItsPaths) {
    for (const char* url :
         {"file:///usr/share/backgrounds/gnome/adwaita-timed.xml",
          "file:///usr/share/desktop-base/active-theme/wallpaper/gnome-background.xml",
          "file:///usr/share/desktop-base/emerald-theme/wallpaper/contents/images/1920x1080.svg",
          "file:///usr/share/images/desktop-base/desktop-background",
          "file:///home/ann/.local/share/backgrounds/Show.XML"})
        EXPECT_TRUE(isSystemManagedWallpaper(url)) << url;
    // The pictures the desktop ships are the system catalogue's, and a user's own are theirs.
    for (const char* url : {"file:///usr/share/backgrounds/gnome/blobs-l.svg",
                            "file:///usr/share/wallpapers/Next/contents/images/1920x1080.png",
                            "file:///home/ann/Pictures/desktop-base.png",
                            "file:///System/Library/Wallpapers/Sonoma.heic"})
        EXPECT_FALSE(isSystemManagedWallpaper(url)) << url;
}

}  // namespace
}  // namespace korvane
