#pragma once

// WallpaperItem: one picture or solid colour the user can put on a display. A colour is an image
// file too (a picture of one colour); its kind only makes it always fill the screen. Plain value,
// any thread.

#include <optional>
#include <string>

namespace korvane {

struct WallpaperItem {
    enum class Kind { picture, color };

    // The image file's URL ("file:///usr/share/backgrounds/gnome/blobs-l.svg").
    std::string url;
    // A smaller image to show in lists instead of decoding `url`; only some system pictures have
    // one.
    std::optional<std::string> thumbnail;
    // As shown: as a rule the file's name without its extension.
    std::string name;
    Kind kind = Kind::picture;

    // Its identity in lists: the URL's path as it stands (not standardised), so two items that
    // differ only in their thumbnail share it.
    std::string id() const;

    bool operator==(const WallpaperItem&) const = default;
};

}  // namespace korvane
