#include "tools/wallpaper/catalogue/wallpaper_image_names.h"

#include "platform/files/file_types.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

bool isWallpaperImageName(std::string_view name, const platform::FileTypes& types) {
    if (name.empty() || name.front() == '.')
        return false;
    return types.isImageExtension(wallpaperPathExtension(name));
}

}  // namespace korvane
