#include "app/previews/preview_app_icon.h"

#include "platform/linux/files/icons/icon_theme.h"

namespace korvane::app {

std::string previewAppIcon(std::string_view iconName) {
    // At the size the program's application tiles ask for.
    static platform::IconTheme theme("Adwaita", platform::IconTheme::xdgBaseFolders(),
                                     platform::IconTheme::xdgPixmapFolders());
    const auto file = theme.find(iconName, 64);
    return file ? file->string() : std::string();
}

platform::DesktopApplication previewApp(const std::string& id, const std::string& name,
                                        std::string_view iconName) {
    return {id, name, "/usr/share/applications/" + id + ".desktop", previewAppIcon(iconName)};
}

std::string previewSenderIcon(std::string_view appName) {
    if (appName == "Mail")
        return previewAppIcon("mail-unread");
    if (appName == "Chat")
        return previewAppIcon("user-available");
    if (appName == "Calendar")
        return previewAppIcon("x-office-calendar");
    return {};
}

std::string previewMonitorAppIcon(std::string_view desktopFile) {
    if (desktopFile == "firefox.desktop")
        return previewAppIcon("web-browser");
    if (desktopFile == "mousepad.desktop")
        return previewAppIcon("org.xfce.mousepad");
    return {};
}

}  // namespace korvane::app
