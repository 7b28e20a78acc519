#pragma once

// WallpaperFolder: one of the user's picture folders as the wallpaper service keeps it: where it
// is, the name the file manager shows for it, its pictures from the last scan and whether that
// scan could read it (none until it has been scanned once). Its identity in lists is its path.
// Plain value, any thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/files/folder_scanner.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"

namespace korvane {

struct WallpaperFolder {
    using Access = platform::FolderAccess;

    // The folder's file URL, standardised.
    std::string url;
    // The file manager's name for it, fixed when the entry is made.
    std::string name;
    std::vector<WallpaperItem> items;
    std::optional<Access> access;

    // The path of `url`.
    std::string path() const;

    bool operator==(const WallpaperFolder&) const = default;
};

// What a file manager shows as the name of the folder at `path`: its last component ("/" for the
// root).
std::string wallpaperFolderDisplayName(const std::string& path);

}  // namespace korvane
