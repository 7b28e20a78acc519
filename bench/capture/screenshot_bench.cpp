// The screenshot tool's picture work: a whole display grabbed over XShm from a private X server
// and encoded as PNG, at 1920 x 1080, 2880 x 1800 and 5120 x 2880 (grab and encode timed apart;
// the grabbed pixels are encoded in place, without an alpha conversion); `decodeShot` of a 5K PNG
// (header only: its time does not grow with the picture); a 5K picture's 640-pixel thumbnail.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <chrono>
#include <string>

#include "capture/screenshots/screenshot_pictures.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/testing/x11/private_display.h"

// After Qt: Xlib's macros would rewrite Qt's names.
#include <X11/Xutil.h>

#include "platform/linux/media/display_grab_x11.h"

namespace korvane {
namespace {

// A picture with detail everywhere, so that PNG has real work to do.
QImage busyPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + y) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256);
    }
    return image;
}

std::string pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

void grabAndEncode(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    platform::testing::PrivateDisplay server(std::to_string(width) + "x" + std::to_string(height) +
                                             "x24");
    Display* display = XOpenDisplay(server.name().c_str());
    if (display == nullptr) {
        state.SkipWithError("no X server");
        return;
    }
    // The root shows a busy picture, drawn once.
    QImage picture = busyPicture(width, height);
    XImage* image =
        XCreateImage(display, DefaultVisual(display, 0), 24, ZPixmap, 0,
                     reinterpret_cast<char*>(picture.bits()), static_cast<unsigned>(width),
                     static_cast<unsigned>(height), 32, static_cast<int>(picture.bytesPerLine()));
    const Window root = DefaultRootWindow(display);
    XPutImage(display, root, DefaultGC(display, 0), image, 0, 0, 0, 0, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    XSync(display, False);
    image->data = nullptr;
    XDestroyImage(image);

    const platform::PictureCodecQt codec;
    double grabSeconds = 0;
    double encodeSeconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto grab = platform::grabDisplayX11(display, {1, 1}, {});
        const auto grabbed = std::chrono::steady_clock::now();
        if (!grab) {
            state.SkipWithError("no grab");
            break;
        }
        const auto png = codec.pngOfPixels(grab->pixels, 72);
        const auto encoded = std::chrono::steady_clock::now();
        bytes = png ? png->size() : 0;
        benchmark::DoNotOptimize(png);
        grabSeconds += std::chrono::duration<double>(grabbed - started).count();
        encodeSeconds += std::chrono::duration<double>(encoded - grabbed).count();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["grab_ms"] = grabSeconds / runs * 1000;
    state.counters["encode_ms"] = encodeSeconds / runs * 1000;
    state.counters["png_MB"] = static_cast<double>(bytes) / 1e6;
    XCloseDisplay(display);
}
BENCHMARK(grabAndEncode)
    ->Args({1920, 1080})
    ->Args({2880, 1800})
    ->Args({5120, 2880})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const std::string& fiveKPng() {
    static const std::string png = [] {
        QImage image = busyPicture(5120, 2880);
        image.setDotsPerMeterX(5669);
        image.setDotsPerMeterY(5669);
        return pngOf(image);
    }();
    return png;
}

void decodeShotHeaderOnly(benchmark::State& state) {
    const std::string& png = fiveKPng();
    for (auto _ : state) {
        auto shot = decodeShot(png);
        benchmark::DoNotOptimize(shot);
    }
    state.counters["png_MB"] = static_cast<double>(png.size()) / 1e6;
}
BENCHMARK(decodeShotHeaderOnly)->Unit(benchmark::kMicrosecond);

void fiveKThumbnail(benchmark::State& state) {
    const std::string& png = fiveKPng();
    const platform::PictureCodecQt codec;
    for (auto _ : state) {
        auto thumbnail = screenshotThumbnail(codec, png, 640);
        benchmark::DoNotOptimize(thumbnail);
    }
}
BENCHMARK(fiveKThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
