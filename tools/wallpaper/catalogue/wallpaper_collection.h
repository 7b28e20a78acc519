#pragma once

// WallpaperCollection: a set of wallpapers to choose from: the bundled pictures, plain colours,
// the pictures the user added, or one of the user's folders. Stored (setting
// `wallpaperCollection`) as its identifier: "pictures", "colors", "added" or "folder:" followed by
// the folder's path. Plain value, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane {

struct WallpaperCollection {
    enum class Kind { pictures, colors, added, folder };

    Kind kind = Kind::pictures;
    std::string folder;  // the folder's path, for `folder` only

    bool operator==(const WallpaperCollection&) const = default;

    static WallpaperCollection pictures() { return {Kind::pictures, {}}; }
    static WallpaperCollection colors() { return {Kind::colors, {}}; }
    static WallpaperCollection added() { return {Kind::added, {}}; }
    static WallpaperCollection inFolder(std::string path) {
        return {Kind::folder, std::move(path)};
    }

    std::string identifier() const;
    // The collection an identifier names; none for any other text, and for "folder:" without a
    // path.
    static std::optional<WallpaperCollection> fromIdentifier(std::string_view identifier);
};

}  // namespace korvane
