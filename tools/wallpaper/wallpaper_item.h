#pragma once

// WallpaperItem and WallpaperTarget: one wallpaper a collection offers (a picture file or a plain
// colour) and the displays a change goes to. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

struct WallpaperItem {
    std::string id;
    std::optional<std::string> url;    // the picture's file URL; none for a colour
    std::optional<std::string> color;  // "#rrggbb" for a colour; none for a picture

    bool operator==(const WallpaperItem&) const = default;
};

// One display (by its 32-bit display id) or all of them.
struct WallpaperTarget {
    std::optional<std::uint32_t> displayID;  // none: all displays

    static WallpaperTarget all() { return {}; }
    static WallpaperTarget display(std::uint32_t id) { return {id}; }
    bool operator==(const WallpaperTarget&) const = default;
};

}  // namespace korvane
