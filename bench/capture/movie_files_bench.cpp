// What happens to a recording after Stop and Save, over FFmpeg and giflib on 1920 x 1080 movies
// with sound whose picture changes every frame:
// - joining 1, 4 and 16 segments of two seconds each (copying packets, never encoding), with the
//   megabytes a second against a plain copy of the same bytes: joining is bound by the disk when
//   the two are close;
// - the poster of a saved recording (decoding the frame at 0.1 s and scaling it to 640 pixels),
//   the rest of the latency from Stop to the card's picture;
// - the GIF of a 60-second clip (600 frames at ten a second, scaled to 800 pixels and
//   quantized), whole and per frame.
// Run it on 2 cores (`taskset -c 2,3`) to see the program's budget.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "platform/linux/media/movie_files_ffmpeg.h"
#include "platform/linux/media/movie_gifs_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"

namespace korvane {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A 1080p frame of diagonal bands that move with `index`, so that no two frames encode alike.
platform::ScreenFrame bandsFrame(std::int64_t index) {
    platform::ScreenFrame frame{kWidth, kHeight, kWidth * 4,
                                std::vector<std::uint8_t>(std::size_t{kWidth} * 4 * kHeight)};
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = &frame.bgrx[static_cast<std::size_t>(y) * frame.bytesPerRow];
        for (int x = 0; x < kWidth; ++x) {
            const auto band = static_cast<std::uint8_t>((x + y + index * 12) / 4);
            row[x * 4] = band;
            row[x * 4 + 1] = static_cast<std::uint8_t>(band * 3);
            row[x * 4 + 2] = static_cast<std::uint8_t>(255 - band);
            row[x * 4 + 3] = 255;
        }
    }
    return frame;
}

// Writes an H.264 movie of `seconds` at `fps` with a stereo sound track; false when it fails.
bool writeMovie(const std::filesystem::path& path, int seconds, int fps) {
    platform::MovieWriterFfmpeg writer;
    auto movie = writer.open(path, {platform::MovieFormat::Codec::h264, kWidth, kHeight, fps,
                                    platform::MovieSound{48000, 2}});
    if (!movie)
        return false;
    const std::int64_t frames = std::int64_t{seconds} * fps;
    for (std::int64_t index = 0; index < frames; ++index) {
        if (!(*movie)->write(bandsFrame(index), index))
            return false;
    }
    const std::vector<float> hum(std::size_t{48000} * 2 * seconds, 0.1f);
    return (*movie)->writeSound(hum, 0) && (*movie)->finish();
}

std::uintmax_t totalSize(const std::vector<std::filesystem::path>& files) {
    std::uintmax_t bytes = 0;
    for (const auto& file : files)
        bytes += std::filesystem::file_size(file);
    return bytes;
}

void joinSegments(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testing::TempFolder folder;
    std::vector<std::filesystem::path> segments;
    for (int i = 0; i < count; ++i) {
        segments.push_back(folder.path() / ("segment-" + std::to_string(i) + ".mp4"));
        if (!writeMovie(segments.back(), 2, 30))
            return state.SkipWithError("the segments could not be written");
    }
    const double megabytes = static_cast<double>(totalSize(segments)) / 1e6;
    platform::MovieFilesFfmpeg files;
    double joinSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        const std::filesystem::path joined = folder.path() / "joined.mp4";
        const auto begin = std::chrono::steady_clock::now();
        if (!files.join(segments, joined, platform::MovieFormat::Codec::h264))
            return state.SkipWithError("the join failed");
        const auto joinedAt = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < segments.size(); ++i)
            std::filesystem::copy_file(segments[i], folder.path() / ("copy-" + std::to_string(i)),
                                       std::filesystem::copy_options::overwrite_existing);
        const auto copiedAt = std::chrono::steady_clock::now();
        joinSeconds += std::chrono::duration<double>(joinedAt - begin).count();
        copySeconds += std::chrono::duration<double>(copiedAt - joinedAt).count();
        state.SetIterationTime(std::chrono::duration<double>(joinedAt - begin).count());
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["MB"] = megabytes;
    state.counters["joinMB/s"] = megabytes * runs / joinSeconds;
    state.counters["copyMB/s"] = megabytes * runs / copySeconds;
}
BENCHMARK(joinSegments)
    ->ArgName("segments")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void posterOfARecording(benchmark::State& state) {
    testing::TempFolder folder;
    const std::filesystem::path movie = folder.path() / "recording.mp4";
    if (!writeMovie(movie, 2, 30))
        return state.SkipWithError("the movie could not be written");
    platform::MovieFilesFfmpeg files;
    for (auto _ : state) {
        auto poster = files.posterFrame(movie, 640);
        if (!poster)
            return state.SkipWithError("no poster");
        benchmark::DoNotOptimize(poster->bytes.data());
    }
}
BENCHMARK(posterOfARecording)->Unit(benchmark::kMillisecond);

void gifOfAMinute(benchmark::State& state) {
    testing::TempFolder folder;
    const std::filesystem::path movie = folder.path() / "minute.mp4";
    if (!writeMovie(movie, 60, 10))
        return state.SkipWithError("the movie could not be written");
    platform::MovieGifsFfmpeg gifs;
    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!gifs.makeGIF(movie, folder.path() / "minute.gif"))
            return state.SkipWithError("the GIF failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["ms/frame"] = seconds * 1000 / (600.0 * static_cast<double>(state.iterations()));
    state.counters["gifMB"] =
        static_cast<double>(std::filesystem::file_size(folder.path() / "minute.gif")) / 1e6;
}
BENCHMARK(gifOfAMinute)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
