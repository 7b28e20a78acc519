#include "platform/linux/display/desktop_banner_switch_gsettings.h"

#include "platform/linux/display/gsettings_flag.h"

namespace korvane::platform {
namespace {

constexpr const char* kNotificationsSchema = "org.gnome.desktop.notifications";
constexpr const char* kShowBanners = "show-banners";

}  // namespace

std::optional<bool> DesktopBannerSwitchGSettings::bannersShown() const {
    return readGSettingsFlag(kNotificationsSchema, kShowBanners);
}

bool DesktopBannerSwitchGSettings::showBanners(bool shown) {
    return writeGSettingsFlag(kNotificationsSchema, kShowBanners, shown);
}

}  // namespace korvane::platform
