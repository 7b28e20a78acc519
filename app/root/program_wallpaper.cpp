#include "app/root/program_wallpaper.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/files/paths.h"
#include "platform/linux/display/desktop_pictures_linux.h"
#include "platform/linux/files/xdg_data_folders.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane::app {

namespace {

std::unique_ptr<platform::DesktopPictures> desktopPictures(platform::DisplayOutputs& outputs,
                                                           const platform::PictureCodec& codec) {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return platform::makeDesktopPictures(outputs, codec, "", desktop ? desktop : "");
}

WallpaperSystemPlaces systemPicturePlaces() {
    std::vector<std::string> folders;
    for (const auto& folder : platform::xdgDataFolders())
        folders.push_back(folder.string());
    return wallpaperSystemPlaces(folders);
}

}  // namespace

ProgramWallpaper::ProgramWallpaper(const platform::PlatformPorts& ports)
    : pictures(desktopPictures(outputs, ports.pictureCodec)),
      desktop(*pictures),
      service(WallpaperEnvironment{
          .desktop = desktop,
          .settings = AppSettings::shared(),
          .defaults = ports.defaults.standard(),
          .fileExists =
              [](const std::string& url) {
                  const auto path = wallpaperFilePath(url);
                  std::error_code error;
                  return path && std::filesystem::exists(*path, error);
              },
          .main = ports.mainQueue,
          .continuous = ports.continuousTimers,
          .events = ports.systemEvents,
          .types = fileTypes,
          .home = ports.paths.home().string(),
          .work = reads,
          .thumbnailWork = thumbnailWork,
          .loadSystem = [places = systemPicturePlaces(),
                         this] { return loadWallpaperSystemCatalog(places, scanner, fileTypes); },
          .scanFolder =
              [this](const std::string& url) { return scanWallpaperFolder(url, scanner); },
          .decode = [&codec = ports.pictureCodec](
                        const std::string& url, const std::optional<std::string>& thumbnail,
                        int size) { return decodeWallpaperImage(url, thumbnail, size, codec); },
      }) {}

ProgramWallpaper::~ProgramWallpaper() = default;

void ProgramWallpaper::finishBackgroundWork() {
    reads.waitForQueuedTasks(std::chrono::seconds(2));
    thumbnailWork.waitForQueuedTasks(std::chrono::seconds(2));
}

}  // namespace korvane::app
