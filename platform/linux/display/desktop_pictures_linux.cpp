#include "platform/linux/display/desktop_pictures_linux.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/logger.h"
#include "platform/linux/dbus/desktop_pictures_xfconf.h"
#include "platform/linux/display/desktop_pictures_gsettings.h"
#include "platform/linux/display/desktop_pictures_root.h"

namespace korvane::platform {

namespace {

// The desktop's names in XDG_CURRENT_DESKTOP, lower case.
std::vector<std::string> currentDesktopNames(std::string_view text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : std::string(text) + ":") {
        if (c != ':') {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (!name.empty())
            names.push_back(std::move(name));
        name.clear();
    }
    return names;
}

}  // namespace

std::unique_ptr<DesktopPictures> makeDesktopPictures(DisplayOutputs& outputs,
                                                     const PictureCodec& codec,
                                                     std::string displayName,
                                                     std::string_view currentDesktop) {
    const Logger log("app.korvane", "Wallpaper");
    const auto names = currentDesktopNames(currentDesktop);
    const auto named = [&](std::initializer_list<const char*> desktops) {
        return std::any_of(desktops.begin(), desktops.end(), [&](const char* desktop) {
            return std::find(names.begin(), names.end(), desktop) != names.end();
        });
    };
    using Desktop = DesktopPicturesGSettings::Desktop;
    std::optional<Desktop> settingsDesktop;
    if (named({"gnome", "unity", "gnome-classic", "gnome-flashback"}))
        settingsDesktop = Desktop::gnome;
    else if (named({"x-cinnamon", "cinnamon"}))
        settingsDesktop = Desktop::cinnamon;
    else if (named({"mate"}))
        settingsDesktop = Desktop::mate;
    if (settingsDesktop) {
        if (DesktopPicturesGSettings::available(*settingsDesktop)) {
            log.info("Wallpapers go through the desktop's background settings");
            return std::make_unique<DesktopPicturesGSettings>(*settingsDesktop, outputs, codec);
        }
        log.notice(
            "The desktop's background settings are not installed; wallpapers are drawn "
            "on the root window");
    } else if (named({"xfce"})) {
        auto xfconf = std::make_unique<DesktopPicturesXfconf>(outputs, codec, displayName, "");
        if (xfconf->available()) {
            log.info("Wallpapers go through xfconf");
            return xfconf;
        }
        log.notice("xfconf does not answer; wallpapers are drawn on the root window");
    }
    return std::make_unique<DesktopPicturesRoot>(outputs, codec, std::move(displayName));
}

}  // namespace korvane::platform
