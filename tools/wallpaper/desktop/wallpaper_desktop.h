#pragma once

// WallpaperDesktop: the wallpaper service's way to the desktop: the connected displays with the
// picture each shows, its placement and fill, and setting a picture on one display.
// LiveWallpaperDesktop is the one implementation, over the DesktopPictures port: it keeps nothing
// between calls and reads the desktop afresh each time. A display is a screen with a number (its
// RandR output); a screen without one is left out. A set names a display by its id and fails with
// `displayGone` when no connected screen has it, before the desktop is asked; every other failure
// is the desktop's own, passed on. A display whose desktop keeps more behind its picture (its
// `desktopKeys`) can be given those back exactly.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/display/desktop_pictures.h"
#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/desktop/wallpaper_display.h"

namespace korvane {

struct WallpaperError {
    enum class Kind { displayGone, desktop };

    Kind kind = Kind::displayGone;
    // The desktop's own failure, for `desktop`.
    platform::DesktopPictureFailure failure;

    static WallpaperError displayGone() { return {}; }
    // "WallpaperError" for `displayGone`, else the desktop's domain; with its code and text.
    std::string domain() const;
    std::int64_t code() const;
    std::string description() const;

    bool operator==(const WallpaperError&) const = default;
};

class WallpaperDesktop {
public:
    virtual ~WallpaperDesktop() = default;

    // The connected displays in the desktop's order.
    virtual std::vector<WallpaperDisplay> displays() = 0;
    // Shows the picture (a file URL) on the display with the placement's options and, when
    // given, the fill colour (without one the desktop keeps its own).
    virtual Result<void, WallpaperError> setPicture(const std::string& url,
                                                    WallpaperPlacement placement,
                                                    const std::optional<WallpaperFill>& fill,
                                                    std::uint32_t displayID) = 0;
    // Gives the display back what the desktop kept behind a picture (a display's `desktopKeys`),
    // every key as it was.
    virtual Result<void, WallpaperError> restorePicture(const platform::DesktopPictureKeys& keys,
                                                        std::uint32_t displayID) = 0;
};

class LiveWallpaperDesktop final : public WallpaperDesktop {
public:
    // `desktop` outlives this.
    explicit LiveWallpaperDesktop(platform::DesktopPictures& desktop) : desktop_(desktop) {}

    std::vector<WallpaperDisplay> displays() override;
    Result<void, WallpaperError> setPicture(const std::string& url, WallpaperPlacement placement,
                                            const std::optional<WallpaperFill>& fill,
                                            std::uint32_t displayID) override;
    Result<void, WallpaperError> restorePicture(const platform::DesktopPictureKeys& keys,
                                                std::uint32_t displayID) override;

    // A screen as a display, its placement read back from its options; none without a number.
    static std::optional<WallpaperDisplay> display(const platform::DesktopPictureScreen& screen);
    // The options a set passes: the placement's scaling and clipping, then the fill when given.
    static platform::DesktopPictureOptions options(WallpaperPlacement placement,
                                                   const std::optional<WallpaperFill>& fill);

private:
    bool isConnected(std::uint32_t displayID);

    platform::DesktopPictures& desktop_;
};

// Writes the one log line of a failed set: "Couldn't set the wallpaper on display <id>: <what it
// says, private> [<domain> <code>]". No retry, nothing shown to the user.
void logWallpaperFailure(const WallpaperError& error, std::uint32_t displayID);

}  // namespace korvane
