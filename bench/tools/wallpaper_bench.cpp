// The wallpaper service's costs: a 6000 x 4000 JPEG decoded to a 160-pixel tile (under 150 ms,
// its peak memory under 60 MB: the process's high-water mark and its growth are reported), a folder
// of 10,000 names listed and turned into its sorted pictures (under 100 ms), and the displays read
// through the service from a private X server, the program's root pictures on it (under 2 ms).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/display/desktop_pictures_root.h"
#include "platform/linux/display/display_outputs_xrandr.h"
#include "platform/linux/files/file_types_mime.h"
#include "platform/linux/files/folder_scanner_posix.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/testing/x11/private_display.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"
#include "tools/wallpaper/desktop/wallpaper_desktop.h"
#include "tools/wallpaper/catalogue/wallpaper_folder_scan.h"
#include "tools/wallpaper/catalogue/wallpaper_system_catalog.h"
#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_decoding.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {
namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "wallpaper_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A photo-like 6000 x 4000 JPEG, made by a child process so that the picture it draws never
// counts in this process's peak memory.
const std::string& bigJpeg() {
    static korvane::testing::TempFolder folder;
    static const std::string path = [] {
        const std::string file = (folder.path() / "big.jpg").string();
        const pid_t child = ::fork();
        if (child == 0) {
            QImage image(6000, 4000, QImage::Format_RGB32);
            std::mt19937 noise(7);
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    row[x] =
                        qRgb((x / 20) % 256, (y / 16) % 256, static_cast<int>(noise() % 64) + 96);
            }
            ::_exit(image.save(QString::fromStdString(file), "jpeg", 85) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return file;
    }();
    return path;
}

void jpegToTile(benchmark::State& state) {
    ensureApplication();
    const std::string url = wallpaperFileUrl(bigJpeg());
    platform::PictureCodecQt codec;
    const long before = peakKilobytes();
    for (auto _ : state) {
        auto tile = decodeWallpaperImage(url, std::nullopt, 160, codec);
        if (!tile)
            state.SkipWithError("the JPEG did not decode");
        benchmark::DoNotOptimize(tile);
    }
    // The whole process's high-water mark, and how much the decodes raised it.
    state.counters["peak_MB"] = static_cast<double>(peakKilobytes()) / 1024.0;
    state.counters["peak_growth_MB"] = static_cast<double>(peakKilobytes() - before) / 1024.0;
}
BENCHMARK(jpegToTile)->Unit(benchmark::kMillisecond);

// A folder of 10,000 files, nine in ten of them pictures, named as cameras name them.
const std::filesystem::path& bigFolder() {
    static korvane::testing::TempFolder folder;
    static const bool made = [] {
        for (int i = 0; i < 10'000; ++i) {
            const std::string name = "IMG_" + std::to_string(10'000 - i) +
                                     (i % 10 == 0 ? ".xmp" : (i % 3 ? ".JPG" : ".heic"));
            std::ofstream(folder.path() / name);
        }
        return true;
    }();
    (void)made;
    return folder.path();
}

void folderOfTenThousandScannedAndSorted(benchmark::State& state) {
    ensureApplication();
    const std::string url = wallpaperFileUrl(bigFolder().string());
    platform::FolderScannerPosix scanner;
    platform::FileTypesMime types;
    for (auto _ : state) {
        const WallpaperFolderScan scan = scanWallpaperFolder(url, scanner);
        benchmark::DoNotOptimize(wallpaperFolderItems(url, scan.files, types));
    }
}
BENCHMARK(folderOfTenThousandScannedAndSorted)->Unit(benchmark::kMillisecond);

void currentDisplaysFromX(benchmark::State& state) {
    ensureApplication();
    platform::testing::PrivateDisplay xserver("1920x1080x24");
    if (xserver.name().empty()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    platform::DisplayOutputsXrandr outputs(xserver.name());
    platform::PictureCodecQt codec;
    platform::DesktopPicturesRoot pictures(outputs, codec, xserver.name());
    LiveWallpaperDesktop desktop(pictures);
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::SystemEventsSim events;
    platform::FileTypesMime types;
    ManualExecutor work;
    DesktopWallpaperService service(WallpaperEnvironment{
        .desktop = desktop,
        .settings = settings,
        .defaults = harness.store.standard(),
        .fileExists = [](const std::string&) { return true; },
        .main = harness.mainQueue,
        .continuous = harness.mainQueue,
        .events = events,
        .types = types,
        .home = "/tmp",
        .work = work,
        .thumbnailWork = work,
        .loadSystem = [] { return WallpaperSystemCatalog{}; },
        .scanFolder = [](const std::string&) { return WallpaperFolderScan{}; },
        .decode = [](const std::string&, const std::optional<std::string>&,
                     int) -> std::optional<WallpaperDecodedImage> { return std::nullopt; },
    });
    // A picture the program set, so that each read follows the root's state too.
    korvane::testing::TempFolder folder;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(0xff336699);
    picture.save(QString::fromStdString((folder.path() / "blue.png").string()), "png");
    const auto displays = service.currentDisplays();
    if (displays.empty() ||
        !service.use(WallpaperItem{.url = wallpaperFileUrl((folder.path() / "blue.png").string()),
                                   .name = "blue"},
                     WallpaperTarget::all(), false)) {
        state.SkipWithError("no display to set a picture on");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(service.currentDisplays());
}
BENCHMARK(currentDisplaysFromX)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
