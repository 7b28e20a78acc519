#pragma once

// ProgramWallpaper: the wallpaper service of the program over the desktop. Its displays are the
// RandR outputs (on an X connection of their own), its pictures go through the desktop's own
// setter (GSettings on GNOME, Cinnamon and MATE, xfconf on Xfce, else the program's picture on
// the root window: platform/linux/display/desktop_pictures_linux.h), the system's pictures come
// from the XDG data folders' "backgrounds" and "wallpapers", and the system's pictures and the
// user's folders are read through the folder scanner on a queue of their own, the tiles decoded
// by the picture codec on another. Made once by the island's services and kept as long as they
// are. Main thread.

#include <memory>

#include "core/scheduling/serial_queue.h"
#include "platform/linux/display/display_outputs_xrandr.h"
#include "platform/linux/files/file_types_mime.h"
#include "platform/linux/files/folder_scanner_posix.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"
#include "tools/wallpaper/desktop/wallpaper_desktop.h"

namespace korvane::platform {
class DesktopPictures;
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

struct ProgramWallpaper {
    // `ports` outlive this.
    explicit ProgramWallpaper(const platform::PlatformPorts& ports);
    ~ProgramWallpaper();
    ProgramWallpaper(const ProgramWallpaper&) = delete;
    ProgramWallpaper& operator=(const ProgramWallpaper&) = delete;

    // Waits a moment for the reads and decodes still queued, before the main queue goes.
    void finishBackgroundWork();

    platform::DisplayOutputsXrandr outputs{""};
    platform::FileTypesMime fileTypes;
    platform::FolderScannerPosix scanner;
    std::unique_ptr<platform::DesktopPictures> pictures;
    LiveWallpaperDesktop desktop;
    SerialQueue reads{"app.korvane.wallpaper"};
    SerialQueue thumbnailWork{"app.korvane.wallpaper.thumbnails"};
    DesktopWallpaperService service;
};

}  // namespace korvane::app
