#pragma once

// DesktopBannerSwitchGSettings: GNOME's banner switch, the flag "show-banners" of the schema
// "org.gnome.desktop.notifications", read and written through GSettings (so dconf, or whichever
// backend the session chose). Where the schema is not installed there is no switch. Main thread.

#include "platform/display/desktop_banner_switch.h"

namespace korvane::platform {

class DesktopBannerSwitchGSettings final : public DesktopBannerSwitch {
public:
    std::optional<bool> bannersShown() const override;
    bool showBanners(bool shown) override;
};

}  // namespace korvane::platform
