// The recorder over the real desktop side: grabs on a private Xvfb, sound from a private
// PulseAudio server, encoded by FFmpeg, and the movies read back with libavformat and decoded
// with libavcodec.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

#include "capture/recording/engine/screen_recorder.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/run_queue_until.h"
#include "platform/linux/audio/audio_system_pulse.h"
#include "platform/linux/media/movie_files_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/linux/media/screen_frames_x11.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/testing/audio_signals.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Target = ScreenRecordingTarget;
using EngineResult = Result<void, ScreenRecordingEngineError>;

// What a movie file holds, as FFmpeg reads it back, with the colour at one point of its first
// frame (yuv420p: luma and the two chroma values).
struct ReadMovie {
    bool opened = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    std::uint32_t codecTag = 0;
    std::string container;
    int width = 0;
    int height = 0;
    int frames = 0;
    double seconds = 0;
    int y = -1, u = -1, v = -1;
};

ReadMovie readRecordedMovie(const std::filesystem::path& path, int atX, int atY) {
    ReadMovie movie;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return movie;
    movie.opened = avformat_find_stream_info(input, nullptr) >= 0;
    movie.container = input->iformat->name;
    const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        avformat_close_input(&input);
        return movie;
    }
    const AVStream* stream = input->streams[index];
    movie.codec = stream->codecpar->codec_id;
    movie.codecTag = stream->codecpar->codec_tag;
    movie.width = stream->codecpar->width;
    movie.height = stream->codecpar->height;
    if (input->duration > 0)
        movie.seconds = static_cast<double>(input->duration) / AV_TIME_BASE;
    const AVCodec* decoder = avcodec_find_decoder(movie.codec);
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(context, stream->codecpar);
    avcodec_open2(context, decoder, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            if (movie.frames++ == 0 && frame->format == AV_PIX_FMT_YUV420P) {
                movie.y = frame->data[0][atY * frame->linesize[0] + atX];
                movie.u = frame->data[1][(atY / 2) * frame->linesize[1] + atX / 2];
                movie.v = frame->data[2][(atY / 2) * frame->linesize[2] + atX / 2];
            }
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(context, packet) >= 0)
            take();
        av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&input);
    return movie;
}

// Red and blue as yuv420p in the encoders' default BT.601 limited range.
struct ExpectedColour {
    int y, u, v;
};
constexpr ExpectedColour kRecordedRed{81, 90, 240};
constexpr ExpectedColour kRecordedBlue{41, 240, 110};

void expectColour(const ReadMovie& movie, ExpectedColour colour) {
    EXPECT_NEAR(movie.y, colour.y, 12);
    EXPECT_NEAR(movie.u, colour.u, 12);
    EXPECT_NEAR(movie.v, colour.v, 12);
}

// A private X server with plain coloured windows painted by their background.
struct RecorderDesktop {
    platform::testing::PrivateDisplay server{"640x480x24"};
    Display* x = nullptr;

    RecorderDesktop() { x = XOpenDisplay(server.name().c_str()); }
    ~RecorderDesktop() {
        if (x != nullptr)
            XCloseDisplay(x);
    }

    Window paint(int left, int top, int width, int height, unsigned long rgb) {
        XSetWindowAttributes attributes{};
        attributes.background_pixel = rgb;
        attributes.override_redirect = True;
        const Window window =
            XCreateWindow(x, DefaultRootWindow(x), left, top, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
        XMapRaised(x, window);
        XSync(x, False);
        return window;
    }
};

struct ScreenRecorderX11Rig {
    RecorderDesktop& desktop;
    ManualScheduler main;
    platform::ScreensSim screens;
    platform::ScreenFramesX11 frames{desktop.server.name()};
    platform::MovieWriterFfmpeg movies;
    platform::AudioSystemPulse audio;
    platform::testing::TempFolder folder;
    ScreenRecorder recorder{{main, screens, frames, movies, audio}};

    explicit ScreenRecorderX11Rig(RecorderDesktop& d) : desktop(d) {
        screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 480}}});
    }

    // Runs the main queue until `done` holds (real time: the recorder's threads run on their own).
    template <class Predicate>
    bool runUntil(Predicate done) {
        return korvane::testing::runQueueUntil(main, done);
    }

    // Records `target` for `length` into "1.<extension>" and stops; `whileRecording` runs once
    // capture has begun.
    std::filesystem::path record(const Target& target, ScreenRecordingOptions options,
                                 std::chrono::milliseconds length, const char* extension,
                                 const std::function<void()>& whileRecording = {}) {
        const std::filesystem::path file = folder.path() / (std::string("1.") + extension);
        std::optional<EngineResult> started;
        recorder.start(target, options, {}, file, [&](EngineResult r) { started = std::move(r); });
        EXPECT_TRUE(runUntil([&] { return started.has_value(); }));
        EXPECT_TRUE(started && *started);
        if (whileRecording)
            whileRecording();
        const auto end = std::chrono::steady_clock::now() + length;
        runUntil([&] { return std::chrono::steady_clock::now() >= end; });
        bool stopped = false;
        recorder.stop([&] { stopped = true; });
        EXPECT_TRUE(runUntil([&] { return stopped; }));
        return file;
    }
};

TEST(ScreenRecorderX11Test, ADisplayBecomesOneH264Mp4OfItsPixels) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    desktop.paint(0, 0, 640, 480, 0x0000ff);
    desktop.paint(100, 80, 200, 150, 0xff0000);
    ScreenRecorderX11Rig rig(desktop);
    const std::filesystem::path file = rig.record(Target{Target::Screen{0}}, {}, 1000ms, "mp4");

    const ReadMovie movie = readRecordedMovie(file, 200, 150);
    ASSERT_TRUE(movie.opened);
    EXPECT_EQ(movie.codec, AV_CODEC_ID_H264);
    EXPECT_NE(movie.container.find("mp4"), std::string::npos) << movie.container;
    EXPECT_EQ(movie.width, 640);
    EXPECT_EQ(movie.height, 480);
    EXPECT_GE(movie.frames, 10);
    EXPECT_GT(movie.seconds, 0.5);
    EXPECT_LT(movie.seconds, 2.0);
    expectColour(movie, kRecordedRed);
    expectColour(readRecordedMovie(file, 20, 20), kRecordedBlue);
}

TEST(ScreenRecorderX11Test, AnAreaIsCroppedToEvenSidesAndHevcGoesIntoAMovTaggedHvc1) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    desktop.paint(0, 0, 640, 480, 0x0000ff);
    desktop.paint(300, 200, 100, 100, 0xff0000);
    ScreenRecorderX11Rig rig(desktop);
    ScreenRecordingOptions options;
    options.format = ScreenRecordingFormat::hevc;
    // 151 x 101 points from (250, 150): the red square starts at (50, 50) inside it.
    const std::filesystem::path file =
        rig.record(Target{Target::Area{0, Rect{250, 150, 151, 101}}}, options, 700ms, "mov");

    const ReadMovie movie = readRecordedMovie(file, 60, 60);
    ASSERT_TRUE(movie.opened);
    EXPECT_EQ(movie.codec, AV_CODEC_ID_HEVC);
    EXPECT_EQ(movie.codecTag, MKTAG('h', 'v', 'c', '1'));
    EXPECT_NE(movie.container.find("mov"), std::string::npos) << movie.container;
    EXPECT_EQ(movie.width, 150);
    EXPECT_EQ(movie.height, 100);
    EXPECT_GE(movie.frames, 5);
    expectColour(movie, kRecordedRed);
    expectColour(readRecordedMovie(file, 20, 20), kRecordedBlue);
}

TEST(ScreenRecorderX11Test, ACoveredWindowIsRecordedAloneThroughComposite) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    const Window recorded = desktop.paint(50, 50, 300, 200, 0xff0000);
    // Covers the recorded window's middle.
    desktop.paint(100, 100, 150, 100, 0x0000ff);
    ScreenRecorderX11Rig rig(desktop);
    const std::filesystem::path file =
        rig.record(Target{Target::Window{static_cast<std::uint32_t>(recorded)}}, {}, 700ms, "mp4");

    const ReadMovie movie = readRecordedMovie(file, 150, 100);
    ASSERT_TRUE(movie.opened);
    EXPECT_EQ(movie.width, 300);
    EXPECT_EQ(movie.height, 200);
    expectColour(movie, kRecordedRed);
}

TEST(ScreenRecorderX11Test, AWindowThatClosesEndsTheRecordingAndItsMoviePlays) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    const Window recorded = desktop.paint(10, 10, 120, 90, 0xff0000);
    ScreenRecorderX11Rig rig(desktop);
    int systemStops = 0;
    rig.recorder.stoppedBySystem = [&] { ++systemStops; };
    const std::filesystem::path file = rig.folder.path() / "1.mp4";
    std::optional<EngineResult> started;
    rig.recorder.start(Target{Target::Window{static_cast<std::uint32_t>(recorded)}}, {}, {}, file,
                       [&](EngineResult r) { started = std::move(r); });
    ASSERT_TRUE(rig.runUntil([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);
    std::this_thread::sleep_for(300ms);
    XDestroyWindow(desktop.x, recorded);
    XSync(desktop.x, False);
    ASSERT_TRUE(rig.runUntil([&] { return systemStops == 1; }));
    bool stopped = false;
    rig.recorder.stop([&] { stopped = true; });
    ASSERT_TRUE(rig.runUntil([&] { return stopped; }));
    const ReadMovie movie = readRecordedMovie(file, 60, 40);
    ASSERT_TRUE(movie.opened);
    EXPECT_EQ(movie.width, 120);
    EXPECT_GE(movie.frames, 1);
    expectColour(movie, kRecordedRed);
}

// The frame source itself: pixels exactly as the server holds them, the pointer, the click rings.
std::uint32_t framePixel(const platform::ScreenFrame& frame, int x, int y) {
    const std::uint8_t* p =
        frame.bgrx.data() + static_cast<std::size_t>(y) * frame.bytesPerRow + x * 4;
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

// How many pixels of the square of `half` around (x, y) are not `background`.
int pixelsOtherThan(const platform::ScreenFrame& frame, int x, int y, int half,
                    std::uint32_t background) {
    int count = 0;
    for (int row = std::max(0, y - half); row < std::min(frame.height, y + half); ++row)
        for (int column = std::max(0, x - half); column < std::min(frame.width, x + half); ++column)
            count += framePixel(frame, column, row) != background ? 1 : 0;
    return count;
}

platform::ScreenFrame grabOnce(const std::string& display, platform::ScreenFrameRequest request) {
    platform::ScreenFramesX11 frames(display);
    auto source = frames.open(request);
    EXPECT_TRUE(source);
    platform::ScreenFrame frame;
    if (source) {
        EXPECT_TRUE((*source)->grab(frame));
    }
    return frame;
}

TEST(ScreenFramesX11Test, AreasArePixelExactAndThePointerIsDrawnWhereItIs) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    desktop.paint(0, 0, 640, 480, 0x0000ff);
    desktop.paint(40, 30, 20, 10, 0x12ab34);
    XWarpPointer(desktop.x, None, DefaultRootWindow(desktop.x), 0, 0, 0, 0, 300, 200);
    XSync(desktop.x, False);

    platform::ScreenFrameRequest request;
    request.area = {30, 20, 401, 301};
    request.showsCursor = false;
    const platform::ScreenFrame bare = grabOnce(desktop.server.name(), request);
    ASSERT_EQ(bare.width, 400);
    ASSERT_EQ(bare.height, 300);
    EXPECT_EQ(framePixel(bare, 10, 10), 0x12abu << 8 | 0x34u);
    EXPECT_EQ(framePixel(bare, 29, 19), 0x12abu << 8 | 0x34u);
    EXPECT_EQ(framePixel(bare, 30, 20), 0x0000ffu);
    EXPECT_EQ(framePixel(bare, 9, 9), 0x0000ffu);
    EXPECT_EQ(pixelsOtherThan(bare, 270, 180, 20, 0x0000ff), 0);

    request.showsCursor = true;
    const platform::ScreenFrame withPointer = grabOnce(desktop.server.name(), request);
    // The pointer at (300, 200) on the desktop is at (270, 180) in the area.
    EXPECT_GT(pixelsOtherThan(withPointer, 270, 180, 20, 0x0000ff), 10);
    EXPECT_EQ(pixelsOtherThan(withPointer, 100, 250, 20, 0x0000ff), 0);
}

TEST(ScreenFramesX11Test, AClickShowsAsARingAroundThePointerThatFades) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    desktop.paint(0, 0, 640, 480, 0x000000);
    XWarpPointer(desktop.x, None, DefaultRootWindow(desktop.x), 0, 0, 0, 0, 320, 240);
    XSync(desktop.x, False);
    platform::ScreenFrameRequest request;
    request.area = {0, 0, 640, 480};
    request.showsCursor = false;
    request.showsClicks = true;
    platform::ScreenFramesX11 frames(desktop.server.name());
    auto source = frames.open(request);
    ASSERT_TRUE(source);
    platform::ScreenFrame frame;
    ASSERT_TRUE((*source)->grab(frame));
    EXPECT_EQ(pixelsOtherThan(frame, 320, 240, 40, 0), 0);

    XTestFakeButtonEvent(desktop.x, 1, True, CurrentTime);
    XTestFakeButtonEvent(desktop.x, 1, False, CurrentTime);
    XSync(desktop.x, False);
    std::this_thread::sleep_for(30ms);
    ASSERT_TRUE((*source)->grab(frame));
    // A ring: lit around the pointer, dark at its centre and far from it.
    EXPECT_GT(pixelsOtherThan(frame, 320, 240, 40, 0), 40);
    EXPECT_EQ(framePixel(frame, 320, 240), 0u);
    EXPECT_EQ(pixelsOtherThan(frame, 100, 100, 40, 0), 0);
    std::this_thread::sleep_for(450ms);
    ASSERT_TRUE((*source)->grab(frame));
    EXPECT_EQ(pixelsOtherThan(frame, 320, 240, 40, 0), 0);
}

TEST(ScreenFramesX11Test, WindowsThatAreNotThereAndAreasOffTheDesktopAreRefused) {
    RecorderDesktop desktop;
    ASSERT_NE(desktop.x, nullptr);
    platform::ScreenFramesX11 frames(desktop.server.name());
    platform::ScreenFrameRequest window;
    window.kind = platform::ScreenFrameRequest::Kind::window;
    window.window = 0x7fffff;
    const auto missing = frames.open(window);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), platform::ScreenFrames::Failure::noWindow);
    platform::ScreenFrameRequest outside;
    outside.area = {600, 400, 100, 100};
    const auto off = frames.open(outside);
    ASSERT_FALSE(off);
    EXPECT_EQ(off.error(), platform::ScreenFrames::Failure::noDisplay);
}

// A movie's streams as its container states them, and its sound decoded (first channel).
struct HeardMovie {
    double videoSeconds = 0;
    double soundSeconds = 0;
    AVCodecID soundCodec = AV_CODEC_ID_NONE;
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> left;

    double loudestRms() const {
        // The loudest tenth of a second.
        double most = 0;
        for (std::size_t at = 0; at + 4800 <= left.size(); at += 2400)
            most = std::max(
                most, platform::testing::signalRms(std::span<const float>(left.data() + at, 4800)));
        return most;
    }
};

HeardMovie hearMovie(const std::filesystem::path& path) {
    HeardMovie heard;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return heard;
    if (avformat_find_stream_info(input, nullptr) < 0) {
        avformat_close_input(&input);
        return heard;
    }
    const auto seconds = [](const AVStream* stream) {
        return stream->duration > 0
                   ? static_cast<double>(stream->duration) * av_q2d(stream->time_base)
                   : 0.0;
    };
    const int video = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0)
        heard.videoSeconds = seconds(input->streams[video]);
    const int sound = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (sound < 0) {
        avformat_close_input(&input);
        return heard;
    }
    const AVStream* stream = input->streams[sound];
    heard.soundSeconds = seconds(stream);
    heard.soundCodec = stream->codecpar->codec_id;
    heard.sampleRate = stream->codecpar->sample_rate;
    heard.channels = stream->codecpar->ch_layout.nb_channels;
    const AVCodec* decoder = avcodec_find_decoder(heard.soundCodec);
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(context, stream->codecpar);
    avcodec_open2(context, decoder, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            const auto* plane = reinterpret_cast<const float*>(frame->extended_data[0]);
            heard.left.insert(heard.left.end(), plane, plane + frame->nb_samples);
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        if (packet->stream_index == sound && avcodec_send_packet(context, packet) >= 0)
            take();
        av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&input);
    return heard;
}

// Two frames at the recording's 30 frames a second.
constexpr double kTwoFrames = 2.0 / 30.0;

// Plays a tone into the private server's null sink (the default output, which also feeds the
// virtual microphone) on a thread of its own while the recording runs. The server's player
// holds back up to 2 seconds before it sounds, so the tone is heard late: a recording that
// wants it runs until the player is done.
struct PlayedTone {
    platform::testing::PulseAudioServer& server;
    std::atomic<bool> played{false};
    std::thread player;

    PlayedTone(platform::testing::PulseAudioServer& s, double seconds) : server(s) {
        player = std::thread([this, seconds] {
            server.play(platform::testing::sineTone(440.0, 44100.0, seconds, 0.4f), 44100.0);
            played = true;
        });
    }
    ~PlayedTone() { player.join(); }
};

class ScreenRecorderSoundX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = platform::testing::PulseAudioServer::shared();
        ASSERT_NE(server_, nullptr) << platform::testing::PulseAudioServer::reason();
        ASSERT_NE(desktop_.x, nullptr);
        desktop_.paint(0, 0, 640, 480, 0x0000ff);
    }

    // Plays a tone of `seconds` while `rig` records, and returns once it has sounded.
    void playWhileRecording(ScreenRecorderX11Rig& rig, double seconds) {
        const PlayedTone tone(*server_, seconds);
        EXPECT_TRUE(rig.runUntil([&] { return tone.played.load(); }));
    }

    platform::testing::PulseAudioServer* server_ = nullptr;
    RecorderDesktop desktop_;
};

TEST_F(ScreenRecorderSoundX11Test, WhatTheComputerPlaysIsRecordedAsLongAsThePictures) {
    ScreenRecorderX11Rig rig(desktop_);
    ScreenRecordingOptions options;
    options.systemAudio = true;
    const std::filesystem::path file = rig.record(Target{Target::Screen{0}}, options, 200ms, "mp4",
                                                  [&] { playWhileRecording(rig, 0.4); });
    const HeardMovie heard = hearMovie(file);
    EXPECT_EQ(heard.soundCodec, AV_CODEC_ID_AAC);
    EXPECT_EQ(heard.sampleRate, 48000);
    EXPECT_EQ(heard.channels, 2);
    EXPECT_GT(heard.videoSeconds, 0.6);
    EXPECT_NEAR(heard.soundSeconds, heard.videoSeconds, kTwoFrames);
    EXPECT_NEAR(static_cast<double>(heard.left.size()) / 48000.0, heard.videoSeconds, kTwoFrames);
    // The tone at its own level (0.4 peak), not silence.
    EXPECT_NEAR(heard.loudestRms(), 0.4 / std::sqrt(2.0), 0.06);
}

TEST_F(ScreenRecorderSoundX11Test, TheMicrophoneAndTheSystemAudioGoIntoOneTrack) {
    ScreenRecorderX11Rig rig(desktop_);
    ScreenRecordingOptions options;
    options.systemAudio = true;
    options.microphone = true;
    options.format = ScreenRecordingFormat::hevc;
    const std::filesystem::path file = rig.record(Target{Target::Screen{0}}, options, 200ms, "mov",
                                                  [&] { playWhileRecording(rig, 0.4); });
    const HeardMovie heard = hearMovie(file);
    EXPECT_EQ(heard.soundCodec, AV_CODEC_ID_AAC);
    EXPECT_NEAR(heard.soundSeconds, heard.videoSeconds, kTwoFrames);
    // The tone of both sources, in the one sound track.
    EXPECT_GT(heard.loudestRms(), 0.1);
    EXPECT_EQ(server_->clientRecordStreams(), 0) << "both sources are closed after the stop";
}

TEST_F(ScreenRecorderSoundX11Test, PausedSegmentsJoinWithTheirSoundInStep) {
    ScreenRecorderX11Rig rig(desktop_);
    ScreenRecordingOptions options;
    options.systemAudio = true;
    const std::filesystem::path first = rig.folder.path() / "1.mp4";
    const std::filesystem::path second = rig.folder.path() / "2.mp4";
    const auto step = [&](auto operation) {
        std::optional<EngineResult> answer;
        operation([&](EngineResult r) { answer = std::move(r); });
        return rig.runUntil([&] { return answer.has_value(); }) && *answer;
    };
    const auto wait = [&](std::chrono::milliseconds length) {
        const auto end = std::chrono::steady_clock::now() + length;
        rig.runUntil([&] { return std::chrono::steady_clock::now() >= end; });
    };
    ASSERT_TRUE(step([&](auto done) {
        rig.recorder.start(Target{Target::Screen{0}}, options, {}, first, std::move(done));
    }));
    playWhileRecording(rig, 0.3);
    wait(100ms);
    ASSERT_TRUE(step([&](auto done) { rig.recorder.endSegment(std::move(done)); }));
    wait(300ms);
    ASSERT_TRUE(step([&](auto done) { rig.recorder.beginSegment(second, std::move(done)); }));
    playWhileRecording(rig, 0.3);
    wait(100ms);
    bool stopped = false;
    rig.recorder.stop([&] { stopped = true; });
    ASSERT_TRUE(rig.runUntil([&] { return stopped; }));

    const HeardMovie one = hearMovie(first);
    const HeardMovie two = hearMovie(second);
    for (const HeardMovie& segment : {one, two}) {
        EXPECT_GT(segment.videoSeconds, 0.4);
        EXPECT_NEAR(segment.soundSeconds, segment.videoSeconds, kTwoFrames);
        EXPECT_GT(segment.loudestRms(), 0.1);
    }

    platform::MovieFilesFfmpeg files;
    const std::filesystem::path joined = rig.folder.path() / "joined.mp4";
    const Result<void> made =
        files.join({first, second}, joined, platform::MovieFormat::Codec::h264);
    ASSERT_TRUE(made) << made.error().message;
    const HeardMovie whole = hearMovie(joined);
    EXPECT_EQ(whole.soundCodec, AV_CODEC_ID_AAC);
    EXPECT_NEAR(whole.videoSeconds, one.videoSeconds + two.videoSeconds, kTwoFrames);
    EXPECT_NEAR(whole.soundSeconds, whole.videoSeconds, kTwoFrames);
    // The second segment's sound starts where its pictures do: its tone is heard in the joined
    // movie after the first segment's end, as loud as in the segment itself.
    const auto afterFirst = static_cast<std::size_t>(one.videoSeconds * 48000.0);
    ASSERT_LT(afterFirst, whole.left.size());
    HeardMovie rest;
    rest.left.assign(whole.left.begin() + static_cast<std::ptrdiff_t>(afterFirst),
                     whole.left.end());
    EXPECT_NEAR(rest.loudestRms(), two.loudestRms(), 0.03);
}

}  // namespace
}  // namespace korvane
