#include "tools/wallpaper/catalogue/wallpaper_item.h"

#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

std::string WallpaperItem::id() const {
    return wallpaperFilePath(url).value_or(url);
}

}  // namespace korvane
