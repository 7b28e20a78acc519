// The assistant's capture work: `derive` of a 4096 x 2304 display grab (the largest picture a
// capture keeps) into its archive, request image and preview, run on a serial queue of its own as
// the program runs it, off the main thread. The archive as PNG and as HEIC (where libheif can
// encode it); the time is the wall time from posting to the answer.

#include <benchmark/benchmark.h>

#include <future>
#include <string>

#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/scheduling/serial_queue.h"
#include "platform/linux/media/picture_codec_qt.h"

namespace korvane {
namespace {

// xRGB words with detail everywhere, so that the encoders have real work to do.
platform::OpaquePixels busyPixels(int width, int height) {
    platform::OpaquePixels pixels{.size = {width, height}, .bytesPerRow = width * 4, .bytes = {}};
    pixels.bytes.resize(static_cast<std::size_t>(pixels.bytesPerRow) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            char* pixel = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.bytesPerRow +
                          static_cast<std::size_t>(x) * 4;
            pixel[0] = static_cast<char>((x * 7 + y) % 256);
            pixel[1] = static_cast<char>((y * 5) % 256);
            pixel[2] = static_cast<char>(((x ^ y) * 3) % 256);
            pixel[3] = 0;
        }
    return pixels;
}

void deriveOffTheMainThread(benchmark::State& state) {
    const auto format = static_cast<ScreenshotArchiveFormat>(state.range(0));
    platform::PictureCodecQt codec;
    if (format == ScreenshotArchiveFormat::heic && !codec.encodesHeic()) {
        state.SkipWithError("libheif has no HEVC encoder here");
        return;
    }
    const ScreenshotCaptureService service(codec);
    const platform::OpaquePixels pixels = busyPixels(4096, 2304);
    SerialQueue renderQueue("AssistantCaptureBench.render");
    std::size_t archiveBytes = 0;
    for (auto _ : state) {
        std::promise<std::optional<ScreenshotCaptureService::Derived>> answer;
        renderQueue.post(
            [&] { answer.set_value(service.derive(pixels, platform::PixelAlpha::none, format)); });
        const auto derived = answer.get_future().get();
        if (!derived) {
            state.SkipWithError("nothing was derived");
            return;
        }
        archiveBytes = derived->archive.size();
        benchmark::DoNotOptimize(archiveBytes);
    }
    state.counters["archive_MB"] = static_cast<double>(archiveBytes) / 1e6;
    state.SetLabel(std::string(rawValue(format)));
}
BENCHMARK(deriveOffTheMainThread)
    ->Arg(static_cast<int>(ScreenshotArchiveFormat::png))
    ->Arg(static_cast<int>(ScreenshotArchiveFormat::heic))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
