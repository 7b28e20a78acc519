#include "tools/wallpaper/catalogue/wallpaper_collection.h"

namespace korvane {

namespace {
constexpr std::string_view kFolderPrefix = "folder:";
}

std::string WallpaperCollection::identifier() const {
    switch (kind) {
        case Kind::pictures:
            return "pictures";
        case Kind::colors:
            return "colors";
        case Kind::added:
            return "added";
        case Kind::folder:
            return std::string(kFolderPrefix) + folder;
    }
    return {};
}

std::optional<WallpaperCollection> WallpaperCollection::fromIdentifier(
    std::string_view identifier) {
    if (identifier == "pictures")
        return pictures();
    if (identifier == "colors")
        return colors();
    if (identifier == "added")
        return added();
    if (identifier.starts_with(kFolderPrefix) && identifier.size() > kFolderPrefix.size())
        return inFolder(std::string(identifier.substr(kFolderPrefix.size())));
    return std::nullopt;
}

}  // namespace korvane
