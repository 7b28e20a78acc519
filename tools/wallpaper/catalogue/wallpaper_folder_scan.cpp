#include "tools/wallpaper/catalogue/wallpaper_folder_scan.h"

#include "core/logger.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

WallpaperFolderScan scanWallpaperFolder(const std::string& folderUrl,
                                        const platform::FolderScanner& scanner) {
    const auto path = wallpaperFilePath(folderUrl);
    if (!path)
        return {platform::FolderAccess::missing, {}};
    const auto status = scanner.status(*path);
    if (!status || !status->isDirectory)
        return {platform::FolderAccess::missing, {}};
    auto names = scanner.names(*path);
    if (!names)
        return {platform::FolderAccess::denied, {}};
    if (names->size() > kMaxWallpaperFolderNames) {
        Logger("app.korvane", "Wallpaper")
            .notice("A wallpaper folder holds {} entries; only its first {} are shown: {}",
                    names->size(), kMaxWallpaperFolderNames, privateValue(*path));
        names->resize(kMaxWallpaperFolderNames);
    }
    return {platform::FolderAccess::allowed, std::move(*names)};
}

}  // namespace korvane
