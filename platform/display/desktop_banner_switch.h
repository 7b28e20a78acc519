#pragma once

// DesktopBannerSwitch: the desktop's own switch for other programs' notification banners, the
// Do Not Disturb of desktops that have one (GNOME's "show-banners"). Where the desktop has no such
// switch both answer "not available": none, and false. Main thread.

#include <optional>

namespace korvane::platform {

class DesktopBannerSwitch {
public:
    virtual ~DesktopBannerSwitch() = default;

    // Whether the desktop shows banners now; none where it has no switch.
    virtual std::optional<bool> bannersShown() const = 0;
    // Shows or hides the banners; false where there is no switch or it could not be set.
    virtual bool showBanners(bool shown) = 0;
};

}  // namespace korvane::platform
