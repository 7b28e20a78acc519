#pragma once

// DesktopIconsTheme: DesktopIcons over the freedesktop icon theme: an application's Icon= from
// its desktop entry, a file's type from shared-mime-info by its name (a folder by what the file
// system says), each looked up in the theme (IconTheme) and drawn with Qt's image readers (PNG,
// SVG, XPM) into a square of the size asked, the picture's proportions kept. A picture file
// larger than 8 MiB is not read. Any thread, one call at a time (a mutex keeps it so).

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/desktop_icons.h"
#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/files/icons/icon_theme.h"

namespace korvane::platform {

class DesktopIconsTheme final : public DesktopIcons {
public:
    DesktopIconsTheme(IconTheme theme, DesktopEntries entries);
    // The theme of that name over the process's XDG folders and the installed applications.
    static std::unique_ptr<DesktopIconsTheme> forDesktop(std::string themeName);

    std::optional<std::string> applicationIcon(const std::string& desktopId, int pixels) override;
    std::optional<std::string> fileIcon(const std::string& path, int pixels) override;
    // The theme's icon of that name ("folder-pictures"), drawn as the others are.
    std::optional<std::string> namedIcon(std::string_view name, int pixels);

private:
    std::optional<std::string> drawn(std::string_view name, int pixels);

    std::mutex mutex_;
    IconTheme theme_;
    DesktopEntries entries_;
};

}  // namespace korvane::platform
