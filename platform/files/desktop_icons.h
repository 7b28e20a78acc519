#pragma once

// DesktopIcons: the pictures the desktop shows for installed applications and for files, taken
// from the user's icon theme: a square PNG picture `pixels` on a side. A lookup reads the theme's
// files and may block on them, so callers make it off the main thread; any thread, one call at a
// time.

#include <optional>
#include <string>

namespace korvane::platform {

class DesktopIcons {
public:
    virtual ~DesktopIcons() = default;

    // The icon of the installed application with that desktop entry id; none when none is
    // installed or neither it nor its theme has a picture.
    virtual std::optional<std::string> applicationIcon(const std::string& desktopId,
                                                       int pixels) = 0;
    // The icon of the file's type (named by the file's name, never read from the file): a folder,
    // a document of its kind, else a plain document; none only without any icon theme.
    virtual std::optional<std::string> fileIcon(const std::string& path, int pixels) = 0;
};

}  // namespace korvane::platform
