// The recording service over the real recorder and movie files: a private Xvfb grabbed and
// encoded by FFmpeg, paused and resumed, the segments handed to the join and the saved movie read
// back with libavformat.

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "capture/recording/engine/screen_recorder.h"
#include "capture/recording/segmented_screen_recording_service.h"
#include "core/files/folder_is_usable.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/run_queue_until.h"
#include "platform/linux/media/movie_files_ffmpeg.h"
#include "platform/linux/media/movie_gifs_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/linux/media/screen_frames_x11.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace segmented_screen_recording_service_x11_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Counts the recordings the service tells finished.
struct FinishCount final : ScreenRecordingObserver {
    void willStart(const ScreenRecordingTarget&) override {}
    void didEnd() override {}
    void didFinish() override { ++count; }

    int count = 0;
};

// A segment as libavformat reads it: its video codec and length.
struct SegmentRead {
    AVCodecID codec = AV_CODEC_ID_NONE;
    double seconds = 0;
};

SegmentRead readSegment(const fs::path& path) {
    SegmentRead read;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return read;
    if (avformat_find_stream_info(input, nullptr) >= 0) {
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0)
            read.codec = input->streams[index]->codecpar->codec_id;
        if (input->duration > 0)
            read.seconds = static_cast<double>(input->duration) / AV_TIME_BASE;
    }
    avformat_close_input(&input);
    return read;
}

// Reads every segment it is asked to join before joining them.
class ReadingMovieFiles final : public platform::MovieFiles {
public:
    Result<void> join(const std::vector<fs::path>& segments, const fs::path& destination,
                      platform::MovieFormat::Codec codec) override {
        for (const fs::path& segment : segments)
            joined.push_back(readSegment(segment));
        return inner.join(segments, destination, codec);
    }
    platform::MovieMetrics metrics(const fs::path& movie) override { return inner.metrics(movie); }
    std::optional<platform::OpaquePixels> posterFrame(const fs::path& movie, int size) override {
        return inner.posterFrame(movie, size);
    }

    platform::MovieFilesFfmpeg inner;
    std::vector<SegmentRead> joined;
};

TEST(SegmentedScreenRecordingServiceX11Test, APausedRecordingOfADisplayBecomesOneMovie) {
    platform::testing::PrivateDisplay server{"320x240x24"};
    platform::testing::TempFolder folder;
    ManualScheduler main;
    ManualExecutor work;
    platform::ScreensSim screens;
    screens.setScreens({{{0, 0, 320, 240}, {0, 0, 320, 240}}});
    platform::ScreenFramesX11 frames{server.name()};
    platform::MovieWriterFfmpeg writer;
    platform::AudioSystemSim audio;
    platform::PasteboardSim pasteboard;
    ReadingMovieFiles movies;
    platform::MovieGifsFfmpeg gifs;
    ScreenRecordingOptions options;
    options.countdown = 0;
    options.folder = folder.path() / "Chosen";

    FinishCount finishes;
    SegmentedScreenRecordingService service(ScreenRecordingEnvironment{
        .makeEngine = [&]() -> std::unique_ptr<ScreenRecordingEngine> {
            return std::make_unique<ScreenRecorder>(
                ScreenRecorder::Ports{main, screens, frames, writer, audio});
        },
        .hasPermission = [] { return true; },
        .requestPermission = [] {},
        .microphoneStatus = [] { return platform::MicrophoneAuthorization::authorized; },
        .requestMicrophone = [](std::function<void(bool)> done) { done(true); },
        .options = [&] { return options; },
        .pasteboard = pasteboard,
        .recycle = [](const ScreenRecordingEnvironment::Files&) {},
        .reveal = [](const ScreenRecordingEnvironment::Files&) {},
        .now = [&] { return systemClock().now(); },
        .sleep = [&](Duration delay,
                     std::function<void()> then) { return main.after(delay, then); },
        .workDirectory = [&] { return folder.path() / "work"; },
        .checkFolder =
            [&](fs::path chosen, std::function<void(bool)> done) {
                work.post([&main, chosen, done] {
                    const bool usable = folderIsUsable(chosen);
                    main.post([done, usable] { done(usable); });
                });
            },
        .fallbackFolder = [&]() -> std::optional<fs::path> { return folder.path() / "Videos"; },
        .movies = movies,
        .gifs = gifs,
        .movieWork = work,
        .mainQueue = main,
    });
    service.recordingObserver = &finishes;
    const int& finished = finishes.count;
    const auto runFor = [&](std::chrono::milliseconds length) {
        const auto end = std::chrono::steady_clock::now() + length;
        korvane::testing::runQueueUntil(main, [&] {
            work.runAll();
            return std::chrono::steady_clock::now() >= end;
        });
    };

    service.start(ScreenRecordingTarget{ScreenRecordingTarget::Screen{0}});
    runFor(1000ms);
    ASSERT_EQ(service.status.get().kind, ScreenRecordingService::Status::Kind::recording);
    service.togglePause();
    runFor(300ms);
    service.togglePause();
    runFor(600ms);
    service.stop();
    ASSERT_TRUE(korvane::testing::runQueueUntil(main, [&] {
        work.runAll();
        return finished == 1;
    }));

    ASSERT_TRUE(service.preview.get());
    const auto* result = std::get_if<ScreenRecordingResult>(&service.preview.get()->value);
    ASSERT_NE(result, nullptr);
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(options.folder))
        saved.push_back(entry.path());
    EXPECT_EQ(saved, std::vector<fs::path>{result->url});
    EXPECT_EQ(result->url.extension(), ".mp4");
    EXPECT_EQ(result->byteCount, static_cast<std::int64_t>(fs::file_size(result->url)));
    EXPECT_EQ(result->pixelWidth, 320);
    EXPECT_EQ(result->pixelHeight, 240);
    // Both segments were whole H.264 movies, and the movie holds one after the other.
    ASSERT_EQ(movies.joined.size(), 2u);
    EXPECT_EQ(movies.joined[0].codec, AV_CODEC_ID_H264);
    EXPECT_EQ(movies.joined[1].codec, AV_CODEC_ID_H264);
    EXPECT_GT(movies.joined[0].seconds, 0.25);
    EXPECT_GT(movies.joined[1].seconds, 0.1);
    const SegmentRead movie = readSegment(result->url);
    EXPECT_EQ(movie.codec, AV_CODEC_ID_H264);
    EXPECT_NEAR(movie.seconds, movies.joined[0].seconds + movies.joined[1].seconds, 0.2);
    EXPECT_NEAR(result->duration, movie.seconds, 0.2);
    ASSERT_TRUE(service.poster.get());
    EXPECT_EQ(service.poster.get()->size, (platform::PictureSize{320, 240}));
    EXPECT_TRUE(fs::is_empty(folder.path() / "work"));

    // The saved movie becomes a GIF beside it, which the preview then shows.
    const ScreenRecordingResult savedResult = *result;
    service.makeGIF(savedResult);
    EXPECT_TRUE(service.makingGIF.get());
    ASSERT_TRUE(korvane::testing::runQueueUntil(main, [&] {
        work.runAll();
        return !service.makingGIF.get();
    }));
    fs::path gif = savedResult.url;
    gif.replace_extension("gif");
    ASSERT_TRUE(service.preview.get());
    EXPECT_EQ(service.preview.get()->value,
              (ScreenRecordingPreview{ScreenRecordingPreview::Gif{gif}}.value));
    std::ifstream gifFile(gif, std::ios::binary);
    std::string signature(6, '\0');
    gifFile.read(signature.data(), 6);
    EXPECT_EQ(signature, "GIF89a");
}

}  // namespace segmented_screen_recording_service_x11_test
}  // namespace korvane
