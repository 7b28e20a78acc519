#pragma once

// The pictures that come with the system, the wallpaper page's first collections, and the items
// of a user's picture folder, which follow the same image test and order.
//
// On this desktop the system's pictures live in each XDG data folder's "backgrounds" and
// "wallpapers" (/usr/share/backgrounds, ...). The pictures are three groups, one after the other,
// with no duplicates removed between them:
//   1. the pictures at the top of every "backgrounds" folder and of each folder in it (the
//      desktops keep theirs one level down: gnome/, xfce/, mate/), and at the top of every
//      "wallpapers" folder, sorted together by their file names;
//   2. the wallpaper packages of the "wallpapers" folders, one folder each, named after it, sorted
//      by name: a package shows the first picture of its folder with the package's name (and its
//      thumbnail beside it, "<name> Thumbnail@2x.png" else "<name> Thumbnail.png"), or else the
//      largest of the pictures its "contents/images" holds, named by their size ("1920x1080.png"),
//      with "contents/screenshot.png" (or .jpg) as its thumbnail; a package with neither gives
//      nothing;
//      where two data folders hold a package of one name, the first folder's counts;
//   3. none: this desktop has no folder of pictures installed for all users beside those.
// The desktop keeps no ranking of its pictures, so the system's order is the names' order
// (core/text/name_order.h), and no folder of solid colours, so the colours are always empty.
// Nothing is opened or decoded: the scan lists folders and names only.
//
// Pure functions of the file system's state and their arguments; any thread. The wallpaper
// service reads the catalogue once, off the main thread, when it first loads.

#include <string>
#include <vector>

#include "tools/wallpaper/catalogue/wallpaper_item.h"

namespace korvane {

namespace platform {
class FileTypes;
class FolderScanner;
}  // namespace platform

struct WallpaperSystemCatalog {
    std::vector<WallpaperItem> pictures;
    std::vector<WallpaperItem> colors;

    bool operator==(const WallpaperSystemCatalog&) const = default;
};

// Where the system's pictures are read from: each XDG data folder's "backgrounds" and
// "wallpapers", in the data folders' order.
struct WallpaperSystemPlaces {
    std::vector<std::string> pictureFolders;
    std::vector<std::string> packageFolders;
};
WallpaperSystemPlaces wallpaperSystemPlaces(const std::vector<std::string>& dataFolders);

// One folder's entry names, in the order the folder gave them.
struct WallpaperFolderListing {
    std::string folder;  // its path
    std::vector<std::string> names;
};

// One wallpaper package: its folder's names, and those of its "contents" and "contents/images".
struct WallpaperPackage {
    std::string name;
    WallpaperFolderListing listing;
    std::vector<std::string> contents;
    std::vector<std::string> images;
};

// The names of a folder's entries, hidden ones included; empty on any error (a missing folder,
// no permission), which is dropped.
std::vector<std::string> listWallpaperDirectory(const std::string& folder,
                                                const platform::FolderScanner& scanner);

WallpaperSystemCatalog loadWallpaperSystemCatalog(const WallpaperSystemPlaces& places,
                                                  const platform::FolderScanner& scanner,
                                                  const platform::FileTypes& types);

// The first two groups above, from the listings the scan read.
std::vector<WallpaperItem> systemWallpaperPictures(
    const std::vector<WallpaperFolderListing>& topLevel,
    const std::vector<WallpaperPackage>& packages, const platform::FileTypes& types);

// The pictures of a user's folder (its URL and entry names): the names that pass the image test,
// sorted by file name (extension included), each named without its extension.
std::vector<WallpaperItem> wallpaperFolderItems(const std::string& folderUrl,
                                                const std::vector<std::string>& names,
                                                const platform::FileTypes& types);

}  // namespace korvane
