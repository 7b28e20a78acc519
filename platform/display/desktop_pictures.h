#pragma once

// DesktopPictures: the desktop's background pictures, one per display as the display server
// lists its screens: the picture each shows now with its options (how it is scaled, whether it
// may be clipped, the colour around it), and setting a picture on one. The options speak the
// desktop-image numbers: scaling 1 stretches the axes apart, 2 does not scale, 3 scales
// proportionally (clipped to fill the screen, or whole within it).
//
// A port: on Linux (linux/display/desktop_pictures_linux.h) the setter follows the desktop:
// GSettings for GNOME, Cinnamon and MATE (which keep one picture for every display), xfconf for
// Xfce (one per monitor and workspace), otherwise the program's own picture on the root window
// per monitor; the sim (sim/display/desktop_pictures_sim.h) keeps them in memory. A display sets
// its picture only for the current workspace; the others keep theirs. A desktop that keeps more
// behind a picture than the picture and its options (GNOME: a light and a dark picture, and
// styles the options do not name, such as tiling) reports that too, as keys, and takes them back
// exactly as they were.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"

namespace korvane::platform {

struct DesktopPictureColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const DesktopPictureColor&) const = default;
};

struct DesktopPictureOptions {
    std::optional<int> scaling;
    std::optional<bool> allowsClipping;
    std::optional<DesktopPictureColor> fillColor;

    bool operator==(const DesktopPictureOptions&) const = default;
};

// What the desktop keeps behind a screen's picture in its own terms: each setting's name and
// text as the desktop holds it ("picture-uri", "picture-uri-dark", "picture-options",
// "primary-color" on GNOME). Only the desktop that reported them reads them.
struct DesktopPictureKeys {
    std::vector<std::pair<std::string, std::string>> values;

    bool operator==(const DesktopPictureKeys&) const = default;
};

// One screen: its number (none for a screen the desktop gives none), its name and size in pixels,
// and what it shows now.
struct DesktopPictureScreen {
    std::optional<std::uint32_t> number;
    std::string name;
    double width = 0;
    double height = 0;
    // The picture's URL; none when the desktop reports none.
    std::optional<std::string> pictureUrl;
    DesktopPictureOptions options;
    // What the desktop keeps behind it; none where that is the picture and its options alone.
    std::optional<DesktopPictureKeys> keys;

    bool operator==(const DesktopPictureScreen&) const = default;
};

// Why the desktop did not take a picture: the domain of the failure ("file", "picture",
// "GSettings", "org.xfce.Xfconf", "X11"), its code there and what it says.
struct DesktopPictureFailure {
    std::string domain;
    std::int64_t code = 0;
    std::string description;

    bool operator==(const DesktopPictureFailure&) const = default;
};

class DesktopPictures {
public:
    virtual ~DesktopPictures() = default;

    // The screens in the display server's order, read afresh.
    virtual std::vector<DesktopPictureScreen> screens() = 0;
    // Shows the picture (a file URL) on the screen of that number with the options. A file that is
    // not a regular, readable picture fails before anything is written; so does a number no screen
    // has. On success a later `screens()` may still report the old picture for a moment.
    virtual Result<void, DesktopPictureFailure> setPicture(
        std::uint32_t number, const std::string& url, const DesktopPictureOptions& options) = 0;
    // Puts back on the screen of that number what `keys` held when `screens()` reported them,
    // every one as it was. Fails like a set for a number no screen has; a desktop that reports
    // no keys refuses them.
    virtual Result<void, DesktopPictureFailure> restorePicture(std::uint32_t number,
                                                               const DesktopPictureKeys& keys) {
        (void)number;
        (void)keys;
        return fail(DesktopPictureFailure{"picture", 2, "This desktop keeps nothing to restore."});
    }
};

}  // namespace korvane::platform
