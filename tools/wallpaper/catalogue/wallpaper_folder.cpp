#include "tools/wallpaper/catalogue/wallpaper_folder.h"

#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

std::string WallpaperFolder::path() const {
    return wallpaperFilePath(url).value_or(url);
}

std::string wallpaperFolderDisplayName(const std::string& path) {
    return wallpaperLastComponent(path);
}

}  // namespace korvane
