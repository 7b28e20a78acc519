// The screen recorder's work on a private X server showing a busy picture:
// - one XShm grab of a whole display at 1920 x 1080 and 2560 x 1440, bare and with the pointer
//   and a click ring drawn in;
// - one BGRX frame turned into yuv420p by swscale (the encoder's colour step);
// - a real recording of the 1920 x 1080 display for 4 seconds while the picture scrolls, with
//   libx264 and libx265 at 30 and 60 fps through the queue of 6: frames dropped by the queue,
//   ticks the grabbing missed, frames written and the encoder's milliseconds per frame. Run it
//   on 2 cores (`taskset -c 2,3`) to see the program's budget.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "capture/recording/engine/screen_recorder.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/run_queue_until.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/linux/media/screen_frames_x11.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/testing/x11/private_display.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// A private X server whose root shows a busy picture; scroll() moves it by `step` pixels.
class BusyDesktop {
public:
    BusyDesktop(int width, int height)
        : server_(std::to_string(width) + "x" + std::to_string(height) + "x24"),
          width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * 2 * height) {
        display_ = XOpenDisplay(server_.name().c_str());
        if (display_ == nullptr)
            return;
        // Twice as wide as the screen, so that any offset below the width shows a full screen.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width * 2; ++x)
                pixels_[static_cast<std::size_t>(y) * width * 2 + x] = static_cast<std::uint32_t>(
                    ((x * 7 + y) % 256) << 16 | ((y * 5) % 256) << 8 | (((x ^ y) * 3) % 256));
        image_ =
            XCreateImage(display_, DefaultVisual(display_, 0), 24, ZPixmap, 0,
                         reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(width * 2),
                         static_cast<unsigned>(height), 32, width * 8);
        scroll(0);
    }
    ~BusyDesktop() {
        if (image_ != nullptr) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }

    bool ready() const { return display_ != nullptr; }
    const std::string& name() const { return server_.name(); }

    void scroll(int offset) {
        const Window root = DefaultRootWindow(display_);
        XPutImage(display_, root, DefaultGC(display_, 0), image_, offset % width_, 0, 0, 0,
                  static_cast<unsigned>(width_), static_cast<unsigned>(height_));
        XSync(display_, False);
    }

private:
    platform::testing::PrivateDisplay server_;
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    Display* display_ = nullptr;
    XImage* image_ = nullptr;
};

void grabDisplay(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool drawsPointer = state.range(2) != 0;
    BusyDesktop desktop(width, height);
    if (!desktop.ready())
        return state.SkipWithError("no X server");
    platform::ScreenFramesX11 frames(desktop.name());
    platform::ScreenFrameRequest request;
    request.area = {0, 0, width, height};
    request.showsCursor = drawsPointer;
    request.showsClicks = drawsPointer;
    auto source = frames.open(request);
    if (!source)
        return state.SkipWithError("no frame source");
    platform::ScreenFrame frame;
    for (auto _ : state) {
        if (!(*source)->grab(frame))
            return state.SkipWithError("grab failed");
        benchmark::DoNotOptimize(frame.bgrx.data());
    }
}
BENCHMARK(grabDisplay)
    ->ArgNames({"width", "height", "pointer"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({2560, 1440, 0})
    ->Args({2560, 1440, 1})
    ->Unit(benchmark::kMillisecond);

void convertToYuv420p(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < bgrx.size(); ++i)
        bgrx[i] = static_cast<std::uint8_t>(i * 31 % 251);
    std::vector<std::uint8_t> y(static_cast<std::size_t>(width) * height);
    std::vector<std::uint8_t> u(y.size() / 4);
    std::vector<std::uint8_t> v(y.size() / 4);
    SwsContext* scaler =
        sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P,
                       SWS_BILINEAR, nullptr, nullptr, nullptr);
    const std::uint8_t* source[] = {bgrx.data()};
    const int sourceStride[] = {width * 4};
    std::uint8_t* planes[] = {y.data(), u.data(), v.data()};
    const int strides[] = {width, width / 2, width / 2};
    for (auto _ : state) {
        sws_scale(scaler, source, sourceStride, 0, height, planes, strides);
        benchmark::DoNotOptimize(y.data());
    }
    sws_freeContext(scaler);
}
BENCHMARK(convertToYuv420p)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond);

// The real writer, with the time of every frame's write (colour step and encoding) kept.
class TimedMovieWriter final : public platform::MovieWriter {
public:
    Result<std::unique_ptr<platform::MovieFile>> open(
        const std::filesystem::path& path, const platform::MovieFormat& format) override {
        auto file = real_.open(path, format);
        if (!file)
            return fail(file.error());
        return std::unique_ptr<platform::MovieFile>(
            std::make_unique<Timed>(*this, std::move(*file)));
    }
    double meanMilliseconds() const {
        const std::lock_guard lock(mutex_);
        return frames_ == 0 ? 0 : total_.count() / frames_;
    }
    int frames() const {
        const std::lock_guard lock(mutex_);
        return frames_;
    }

private:
    class Timed final : public platform::MovieFile {
    public:
        Timed(TimedMovieWriter& owner, std::unique_ptr<platform::MovieFile> file)
            : owner_(owner), file_(std::move(file)) {}
        Result<void> write(const platform::ScreenFrame& frame, std::int64_t index) override {
            const auto begin = std::chrono::steady_clock::now();
            Result<void> written = file_->write(frame, index);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - begin;
            const std::lock_guard lock(owner_.mutex_);
            owner_.total_ += took;
            ++owner_.frames_;
            return written;
        }
        Result<void> writeSound(std::span<const float> samples, std::int64_t firstSample) override {
            return file_->writeSound(samples, firstSample);
        }
        Result<void> finish() override { return file_->finish(); }

    private:
        TimedMovieWriter& owner_;
        std::unique_ptr<platform::MovieFile> file_;
    };

    platform::MovieWriterFfmpeg real_;
    mutable std::mutex mutex_;
    std::chrono::duration<double, std::milli> total_{0};
    int frames_ = 0;
};

void recordScrollingDisplay(benchmark::State& state) {
    const bool hevc = state.range(0) != 0;
    const int fps = static_cast<int>(state.range(1));
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    BusyDesktop desktop(kWidth, kHeight);
    if (!desktop.ready())
        return state.SkipWithError("no X server");
    for (auto _ : state) {
        ManualScheduler main;
        platform::ScreensSim screens;
        screens.setScreens({{{0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}}});
        platform::ScreenFramesX11 frames(desktop.name());
        TimedMovieWriter movies;
        platform::AudioSystemSim audio;
        testing::TempFolder folder;
        ScreenRecorder recorder({main, screens, frames, movies, audio});
        ScreenRecordingOptions options;
        options.framesPerSecond = fps;
        options.format = hevc ? ScreenRecordingFormat::hevc : ScreenRecordingFormat::mp4;
        std::optional<bool> started;
        recorder.start(ScreenRecordingTarget{ScreenRecordingTarget::Screen{0}}, options, {},
                       folder.path() / "bench.mp4",
                       [&](const auto& result) { started = static_cast<bool>(result); });
        if (!korvane::testing::runQueueUntil(
                main, [&] { return started.has_value(); }, 20s) ||
            !*started)
            return state.SkipWithError("the recording did not start");
        // The picture scrolls at the recording's rate, so every frame differs.
        const auto end = std::chrono::steady_clock::now() + 4s;
        for (int offset = 0; std::chrono::steady_clock::now() < end; offset += 8) {
            desktop.scroll(offset);
            main.runPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / fps));
        }
        bool stopped = false;
        recorder.stop([&] { stopped = true; });
        // The main queue's timers do not run here, so the recorder's own finish limit cannot end
        // this wait: it has one of its own.
        if (!korvane::testing::runQueueUntil(
                main, [&] { return stopped; }, 30s))
            return state.SkipWithError("the recording did not stop");
        state.counters["dropped"] = static_cast<double>(recorder.droppedFrames());
        state.counters["missedTicks"] = static_cast<double>(recorder.missedTicks());
        state.counters["written"] = movies.frames();
        state.counters["encodeMs/frame"] = movies.meanMilliseconds();
        state.counters["movieMB"] =
            static_cast<double>(std::filesystem::file_size(folder.path() / "bench.mp4")) / 1e6;
    }
}
BENCHMARK(recordScrollingDisplay)
    ->ArgNames({"hevc", "fps"})
    ->Args({0, 30})
    ->Args({0, 60})
    ->Args({1, 30})
    ->Args({1, 60})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
