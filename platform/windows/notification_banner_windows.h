#pragma once

// NotificationBannerWindows: the banners the desktop's notification server shows in the corner of
// the screen, as windows: moved out of sight while the Island shows its own copies of them, and
// given back (to where they stood) once it does not. Where the banners are no windows of their
// own (a desktop that draws them inside its shell, as GNOME Shell and Cinnamon do) nothing can
// be moved: reach() says so, and hiding does nothing.
//
// Main thread only: `changed` runs there.

#include <functional>

#include "core/observable.h"

namespace korvane::platform {

class NotificationBannerWindows {
public:
    // What the program can do with the desktop's banners: move their windows; nothing, as the
    // desktop draws them inside its shell; or nothing, as no notification server (or no X
    // server) is there to ask.
    enum class Reach { windows, insideShell, none };

    virtual ~NotificationBannerWindows() = default;

    virtual Reach reach() const = 0;
    // Keeps every banner window out of sight, now and as new ones come (true), or gives them
    // back (false).
    virtual void setHidden(bool hidden) = 0;
    // `changed` runs with whether any banner window stands on the desktop now (hidden ones
    // count), each time that changes. Destroying the token stops it.
    [[nodiscard]] virtual Subscription observe(std::function<void(bool shown)> changed) = 0;
};

}  // namespace korvane::platform
