#include "tools/wallpaper/catalogue/wallpaper_system_catalog.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/sim/files/file_types_sim.h"
#include "platform/sim/files/folder_scanner_sim.h"
#include "tools/wallpaper/catalogue/wallpaper_folder_scan.h"

namespace korvane {
namespace {

class WallpaperSystemCatalogTest : public ::testing::Test {
protected:
    // Puts entries (files, or folders where the name ends in "/") into a folder.
    void put(const std::string& folder, std::initializer_list<const char*> names) {
        scanner.folders[folder];
        for (const char* name : names) {
            std::string entry = name;
            const bool isFolder = entry.ends_with('/');
            if (isFolder) {
                entry.pop_back();
                scanner.folders[folder + "/" + entry];
            }
            scanner.putFile(folder, platform::FolderItem{.name = entry, .isDirectory = isFolder});
        }
    }

    std::vector<std::string> namesOf(const std::vector<WallpaperItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items)
            names.push_back(item.name);
        return names;
    }

    platform::FolderScannerSim scanner;
    platform::FileTypesSim types;
    const WallpaperSystemPlaces places =
        wallpaperSystemPlaces({"/home/ann/.local/share", "/usr/share"});
};

TEST_F(WallpaperSystemCatalogTest, PicturesAreTheDesktopsFoldersInNameOrderThenThePackages) {
    put("/usr/share/backgrounds",
        {"gnome/", "Dunes 10.jpg", ".hidden.png", "README.txt", "Dunes 2.jpg"});
    put("/usr/share/backgrounds/gnome", {"blobs-l.svg", "adwaita-d.jpg", "adwaita-timed.xml"});
    put("/home/ann/.local/share/backgrounds", {"mine.png"});
    put("/usr/share/wallpapers", {"Loose.png", "Emerald/", "Lake/", ".Secret/", "Nothing/"});
    put("/usr/share/wallpapers/Lake", {"Lake Thumbnail.png", "Lake.heic", "Lake Thumbnail@2x.png"});
    put("/usr/share/wallpapers/Emerald", {"metadata.json", "contents/"});
    put("/usr/share/wallpapers/Emerald/contents", {"images/", "screenshot.png"});
    put("/usr/share/wallpapers/Emerald/contents/images",
        {"1280x1024.svg", "3840x2160.svg", "1920x1080.svg", "notes.txt"});
    put("/usr/share/wallpapers/.Secret", {".Secret.png"});
    put("/usr/share/wallpapers/Nothing", {"Other.png"});

    const WallpaperSystemCatalog catalog = loadWallpaperSystemCatalog(places, scanner, types);
    EXPECT_EQ(namesOf(catalog.pictures),
              (std::vector<std::string>{"adwaita-d", "blobs-l", "Dunes 2", "Dunes 10", "Loose",
                                        "mine", "Emerald", "Lake"}));
    EXPECT_TRUE(catalog.colors.empty()) << "this desktop has no folder of colours";
    const auto& emerald = catalog.pictures[6];
    EXPECT_EQ(emerald.url, "file:///usr/share/wallpapers/Emerald/contents/images/3840x2160.svg");
    EXPECT_EQ(emerald.thumbnail, "file:///usr/share/wallpapers/Emerald/contents/screenshot.png");
    const auto& lake = catalog.pictures[7];
    EXPECT_EQ(lake.url, "file:///usr/share/wallpapers/Lake/Lake.heic");
    EXPECT_EQ(lake.thumbnail, "file:///usr/share/wallpapers/Lake/Lake%20Thumbnail%402x.png");
    EXPECT_EQ(catalog.pictures[0].url, "file:///usr/share/backgrounds/gnome/adwaita-d.jpg");
    EXPECT_EQ(catalog.pictures[0].thumbnail, std::nullopt);
}

TEST_F(WallpaperSystemCatalogTest, WithEveryFolderMissingBothListsAreEmpty) {
    EXPECT_EQ(loadWallpaperSystemCatalog(places, scanner, types), WallpaperSystemCatalog{});
}

TEST_F(WallpaperSystemCatalogTest, AUserFoldersPicturesAreItsImageNamesInNameOrder) {
    const auto items = wallpaperFolderItems(
        "file:///home/ann/Walls", {"b 10.png", ".b.png", "b 9.PNG", "notes.txt", "sub", "a.jpeg"},
        types);
    EXPECT_EQ(namesOf(items), (std::vector<std::string>{"a", "b 9", "b 10"}));
    EXPECT_EQ(items[1].url, "file:///home/ann/Walls/b%209.PNG");
}

TEST_F(WallpaperSystemCatalogTest, AFolderScanTellsAFolderFromAFileAndWhatIsNotThere) {
    put("/home/ann/Walls", {".hidden", "a.png", "sub/"});
    scanner.files["/home/ann/Walls"] = {true, 0, {}};
    scanner.files["/home/ann/Empty"] = {true, 0, {}};
    scanner.folders["/home/ann/Empty"];
    scanner.files["/home/ann/Locked"] = {true, 0, {}};
    scanner.access["/home/ann/Locked"] = platform::FolderAccess::denied;
    scanner.files["/home/ann/file.png"] = {false, 4, {}};
    using Access = platform::FolderAccess;
    const struct {
        const char* url;
        WallpaperFolderScan scan;
    } cases[] = {
        {"file:///home/ann/Walls", {Access::allowed, {".hidden", "a.png", "sub"}}},
        {"file:///home/ann/Empty", {Access::allowed, {}}},
        {"file:///home/ann/Locked", {Access::denied, {}}},
        {"file:///home/ann/file.png", {Access::missing, {}}},
        {"file:///home/ann/Gone", {Access::missing, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scanWallpaperFolder(c.url, scanner), c.scan) << c.url;
}

TEST_F(WallpaperSystemCatalogTest, AFolderOfTooManyNamesGivesItsFirstOnesAndSaysSo) {
    testing::LogCapture log("Wallpaper");
    auto& items = scanner.folders["/home/ann/Many"];
    for (std::size_t i = 0; i < kMaxWallpaperFolderNames + 5; ++i)
        items.push_back(platform::FolderItem{.name = std::to_string(i) + ".png"});
    scanner.files["/home/ann/Many"] = {true, 0, {}};
    const WallpaperFolderScan scan = scanWallpaperFolder("file:///home/ann/Many", scanner);
    EXPECT_EQ(scan.access, platform::FolderAccess::allowed);
    EXPECT_EQ(scan.files.size(), kMaxWallpaperFolderNames);
    EXPECT_EQ(scan.files.back(), std::to_string(kMaxWallpaperFolderNames - 1) + ".png");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.messages().front().find("only its first 50000"), std::string::npos);
}

}  // namespace
}  // namespace korvane
