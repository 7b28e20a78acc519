#pragma once

// scanWallpaperFolder: lists one of the user's picture folders for the wallpaper tools: whether it
// could be read (`allowed`), is there but could not be listed (`denied`), or is no folder at all
// (`missing`: nothing there, or a file), and the names in it, as the folder gives them, hidden
// entries and subfolders included (which of them are pictures is decided later,
// wallpaper_system_catalog.h). A folder of more than kMaxWallpaperFolderNames entries gives its
// first that many, with a log line. Never fails: every failure is its access. Reads the file
// system only and keeps nothing, so it runs on any thread (the service runs it off the main one).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/files/folder_scanner.h"

namespace korvane {

inline constexpr std::size_t kMaxWallpaperFolderNames = 50'000;

struct WallpaperFolderScan {
    platform::FolderAccess access = platform::FolderAccess::missing;
    // Empty unless `access` is `allowed`.
    std::vector<std::string> files;

    bool operator==(const WallpaperFolderScan&) const = default;
};

WallpaperFolderScan scanWallpaperFolder(const std::string& folderUrl,
                                        const platform::FolderScanner& scanner);

}  // namespace korvane
