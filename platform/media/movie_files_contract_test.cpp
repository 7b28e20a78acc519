// The movie files port's contract, over the sim and over FFmpeg, whose movies the test encodes
// itself with the FFmpeg movie writer and reads back with libavformat and libavcodec.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/linux/media/movie_files_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/media/movie_files.h"
#include "platform/sim/media/movie_files_sim.h"
#include "platform/testing/flat_test_colours.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace movie_files_contract {

using Codec = MovieFormat::Codec;

constexpr int kFramesPerSecond = 10;

// A stretch of frames of one colour (0xrrggbb).
struct Run {
    int frames = 0;
    std::uint32_t rgb = 0;
};

using korvane::testing::kFlatBlue;
using korvane::testing::kFlatGreen;
using korvane::testing::kFlatRed;
using korvane::testing::nearFlatColour;

// What a movie shows, as the backend reads it back: its container and video tag ("mp4 avc1",
// "mov hvc1") and the colours of its frames in playing order, a run of one colour counted once.
struct Played {
    std::string container;
    std::vector<std::uint32_t> colours;
};

void addColour(std::vector<std::uint32_t>& colours, std::uint32_t rgb) {
    if (colours.empty() || !nearFlatColour(colours.back(), rgb))
        colours.push_back(rgb);
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    MovieFiles& port() { return files; }

    void makeMovie(const std::filesystem::path& path, Codec codec, int width, int height,
                   const std::vector<Run>& runs) {
        SimMovie movie{codec, width, height, {}};
        for (const Run& run : runs)
            movie.parts.push_back({static_cast<double>(run.frames) / kFramesPerSecond, run.rgb});
        ASSERT_TRUE(writeSimMovie(path, movie));
    }
    Played played(const std::filesystem::path& path) {
        Played result;
        const std::optional<SimMovie> movie = readSimMovie(path);
        if (!movie)
            return result;
        result.container = movie->codec == Codec::h264 ? "mp4 avc1" : "mov hvc1";
        for (const SimMovie::Part& part : movie->parts)
            addColour(result.colours, part.rgb);
        return result;
    }

    MovieFilesSim files;
};

struct FfmpegBackend {
    static constexpr const char* kName = "Ffmpeg";
    MovieFiles& port() { return files; }

    void makeMovie(const std::filesystem::path& path, Codec codec, int width, int height,
                   const std::vector<Run>& runs) {
        auto movie = writer.open(path, {codec, width, height, kFramesPerSecond});
        ASSERT_TRUE(movie) << movie.error().message;
        ScreenFrame frame{width, height, width * 4, {}};
        frame.bgrx.resize(static_cast<std::size_t>(frame.bytesPerRow) * height);
        std::int64_t index = 0;
        for (const Run& run : runs) {
            for (std::size_t at = 0; at < frame.bgrx.size(); at += 4) {
                frame.bgrx[at] = static_cast<std::uint8_t>(run.rgb & 0xff);
                frame.bgrx[at + 1] = static_cast<std::uint8_t>((run.rgb >> 8) & 0xff);
                frame.bgrx[at + 2] = static_cast<std::uint8_t>((run.rgb >> 16) & 0xff);
            }
            for (int i = 0; i < run.frames; ++i) {
                const Result<void> written = (*movie)->write(frame, index++);
                ASSERT_TRUE(written) << written.error().message;
            }
        }
        const Result<void> finished = (*movie)->finish();
        ASSERT_TRUE(finished) << finished.error().message;
    }

    // Decodes every frame and takes the colour at its centre.
    Played played(const std::filesystem::path& path) {
        Played result;
        AVFormatContext* input = nullptr;
        if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
            return result;
        const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> closer(
            input, [](AVFormatContext* opened) { avformat_close_input(&opened); });
        if (avformat_find_stream_info(input, nullptr) < 0)
            return result;
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index < 0)
            return result;
        const AVStream* stream = input->streams[index];
        const AVDictionaryEntry* brand = av_dict_get(input->metadata, "major_brand", nullptr, 0);
        char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
        av_fourcc_make_string(tag, stream->codecpar->codec_tag);
        result.container =
            std::string(brand != nullptr && std::string(brand->value) == "qt  " ? "mov" : "mp4") +
            " " + tag;

        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        AVCodecContext* decoder = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoder, stream->codecpar);
        if (avcodec_open2(decoder, codec, nullptr) < 0) {
            avcodec_free_context(&decoder);
            return result;
        }
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        const auto receive = [&] {
            while (avcodec_receive_frame(decoder, frame) == 0) {
                SwsContext* scaler = sws_getContext(frame->width, frame->height,
                                                    static_cast<AVPixelFormat>(frame->format),
                                                    frame->width, frame->height, AV_PIX_FMT_BGR0,
                                                    SWS_POINT, nullptr, nullptr, nullptr);
                std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(frame->width) * 4 *
                                               frame->height);
                std::uint8_t* planes[] = {bgrx.data()};
                const int strides[] = {frame->width * 4};
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
                sws_freeContext(scaler);
                const std::size_t centre =
                    (static_cast<std::size_t>(frame->height / 2) * frame->width +
                     frame->width / 2) *
                    4;
                addColour(result.colours,
                          static_cast<std::uint32_t>(bgrx[centre + 2] << 16 |
                                                     bgrx[centre + 1] << 8 | bgrx[centre]));
            }
        };
        while (av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == index)
                avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
            receive();
        }
        avcodec_send_packet(decoder, nullptr);
        receive();
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        return result;
    }

    MovieWriterFfmpeg writer;
    MovieFilesFfmpeg files;
};

template <class Backend>
class MovieFilesContractTest : public testing::PortContractTest<Backend> {
protected:
    std::filesystem::path at(const std::string& name) { return folder_.path() / name; }
    std::filesystem::path movie(const std::string& name, Codec codec, int width, int height,
                                const std::vector<Run>& runs) {
        this->backend().makeMovie(at(name), codec, width, height, runs);
        return at(name);
    }
    std::filesystem::path junk(const std::string& name) {
        std::ofstream(at(name)) << "These bytes are no movie at all.\n";
        return at(name);
    }
    std::set<std::string> names() {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            found.insert(entry.path().filename().string());
        return found;
    }

private:
    testing::TempFolder folder_;
};

using Backends = ::testing::Types<SimBackend, FfmpegBackend>;
TYPED_TEST_SUITE(MovieFilesContractTest, Backends, testing::BackendNames);

TYPED_TEST(MovieFilesContractTest, JoinPlaysTheSegmentsInOrderAndSkipsOneOfNoLength) {
    const std::vector<std::filesystem::path> segments = {
        this->movie("1.mp4", Codec::h264, 64, 48, {{5, kFlatRed}}),
        this->movie("2.mp4", Codec::h264, 64, 48, {}),
        this->movie("3.mp4", Codec::h264, 64, 48, {{3, kFlatGreen}, {5, kFlatBlue}}),
    };
    ASSERT_TRUE(this->port().metrics(segments[1]).duration == 0);
    const std::filesystem::path joined = this->at("joined.mp4");

    const Result<void> result = this->port().join(segments, joined, Codec::h264);

    ASSERT_TRUE(result) << result.error().message;
    const MovieMetrics metrics = this->port().metrics(joined);
    EXPECT_NEAR(metrics.duration, 1.3, 0.05);
    EXPECT_EQ(metrics.pixelWidth, 64);
    EXPECT_EQ(metrics.pixelHeight, 48);
    const Played played = this->backend().played(joined);
    ASSERT_EQ(played.colours.size(), 3u);
    EXPECT_TRUE(nearFlatColour(played.colours[0], kFlatRed)) << std::hex << played.colours[0];
    EXPECT_TRUE(nearFlatColour(played.colours[1], kFlatGreen)) << std::hex << played.colours[1];
    EXPECT_TRUE(nearFlatColour(played.colours[2], kFlatBlue)) << std::hex << played.colours[2];
    for (const auto& segment : segments)
        EXPECT_TRUE(std::filesystem::exists(segment)) << segment;
}

TYPED_TEST(MovieFilesContractTest, JoinWritesTheContainerOfTheCodec) {
    const struct {
        Codec codec;
        const char* container;
    } cases[] = {{Codec::h264, "mp4 avc1"}, {Codec::hevc, "mov hvc1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.container);
        const std::string extension = c.codec == Codec::h264 ? ".mp4" : ".mov";
        const std::vector<std::filesystem::path> segments = {
            this->movie("a" + extension, c.codec, 64, 48, {{4, kFlatRed}}),
            this->movie("b" + extension, c.codec, 64, 48, {{6, kFlatBlue}}),
        };
        const std::filesystem::path joined = this->at("joined" + extension);

        const Result<void> result = this->port().join(segments, joined, c.codec);

        ASSERT_TRUE(result) << result.error().message;
        const Played played = this->backend().played(joined);
        EXPECT_EQ(played.container, c.container);
        EXPECT_EQ(played.colours.size(), 2u);
        EXPECT_NEAR(this->port().metrics(joined).duration, 1.0, 0.05);
    }
}

TYPED_TEST(MovieFilesContractTest, AFailedJoinLeavesNoFileBehind) {
    const std::filesystem::path good = this->movie("1.mp4", Codec::h264, 64, 48, {{3, kFlatRed}});
    const std::filesystem::path empty = this->movie("2.mp4", Codec::h264, 64, 48, {});
    const std::filesystem::path junk = this->junk("3.mp4");
    const std::filesystem::path hevc = this->movie("4.mov", Codec::hevc, 64, 48, {{3, kFlatBlue}});
    const std::filesystem::path larger =
        this->movie("5.mp4", Codec::h264, 96, 64, {{3, kFlatBlue}});
    const struct {
        const char* name;
        std::vector<std::filesystem::path> segments;
        std::filesystem::path destination;
    } cases[] = {
        {"a missing segment", {good, this->at("missing.mp4")}, this->at("joined.mp4")},
        {"a segment that is no movie", {good, junk}, this->at("joined.mp4")},
        {"segments of no length only", {empty, empty}, this->at("joined.mp4")},
        // Found once the first segment is being written.
        {"segments of different codecs", {good, hevc}, this->at("joined.mp4")},
        {"segments of different sizes", {good, larger}, this->at("joined.mp4")},
        {"a destination folder that is missing", {good}, this->at("gone") / "joined.mp4"},
    };
    const std::set<std::string> before = this->names();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        const Result<void> result = this->port().join(c.segments, c.destination, Codec::h264);

        ASSERT_FALSE(result);
        EXPECT_FALSE(result.error().message.empty());
        EXPECT_FALSE(std::filesystem::exists(c.destination));
        EXPECT_EQ(this->names(), before);
    }
}

TYPED_TEST(MovieFilesContractTest, MetricsReadTheMovieOrGiveZeros) {
    const struct {
        const char* name;
        std::filesystem::path movie;
        MovieMetrics expected;
        // A track without samples may or may not state its size.
        bool sized = true;
    } cases[] = {
        {"a movie", this->movie("a.mp4", Codec::h264, 96, 64, {{5, kFlatGreen}}), {0.5, 96, 64}},
        {"an HEVC movie",
         this->movie("b.mov", Codec::hevc, 64, 48, {{7, kFlatRed}}),
         {0.7, 64, 48}},
        {"a movie of no frames", this->movie("c.mp4", Codec::h264, 64, 48, {}), {}, false},
        {"a file that is no movie", this->junk("d.mp4"), {}},
        {"a missing file", this->at("missing.mp4"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MovieMetrics metrics = this->port().metrics(c.movie);
        EXPECT_NEAR(metrics.duration, c.expected.duration, 0.05);
        if (!c.sized)
            continue;
        EXPECT_EQ(metrics.pixelWidth, c.expected.pixelWidth);
        EXPECT_EQ(metrics.pixelHeight, c.expected.pixelHeight);
    }
}

TYPED_TEST(MovieFilesContractTest, PosterShowsATenthOfASecondInFittedToTheLimit) {
    const struct {
        int width, height, maxSize;
        PictureSize expected;
    } cases[] = {
        {1280, 720, 640, {640, 360}},
        {360, 640, 320, {180, 320}},
        {64, 48, 640, {64, 48}},
        {64, 48, 32, {32, 24}},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " in " +
                     std::to_string(c.maxSize));
        // The first frame (0 to 0.1 s) is red; the poster shows the next one.
        const std::filesystem::path movie =
            this->movie(std::to_string(++made) + ".mp4", Codec::h264, c.width, c.height,
                        {{1, kFlatRed}, {2, kFlatGreen}});

        const std::optional<OpaquePixels> poster = this->port().posterFrame(movie, c.maxSize);

        ASSERT_TRUE(poster);
        EXPECT_EQ(poster->size, c.expected);
        ASSERT_GE(poster->bytesPerRow, poster->size.width * 4);
        ASSERT_EQ(poster->bytes.size(),
                  static_cast<std::size_t>(poster->bytesPerRow) * poster->size.height);
        const std::size_t centre =
            static_cast<std::size_t>(poster->size.height / 2) * poster->bytesPerRow +
            static_cast<std::size_t>(poster->size.width / 2) * 4;
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(
                static_cast<unsigned char>(poster->bytes[centre + i]));
        };
        const std::uint32_t rgb = byte(2) << 16 | byte(1) << 8 | byte(0);
        EXPECT_TRUE(nearFlatColour(rgb, kFlatGreen)) << std::hex << rgb;
    }
}

TYPED_TEST(MovieFilesContractTest, NoPosterOfWhatShowsNoPicture) {
    const std::filesystem::path good = this->movie("a.mp4", Codec::h264, 64, 48, {{3, kFlatRed}});
    const struct {
        const char* name;
        std::filesystem::path movie;
        int maxSize;
    } cases[] = {
        {"a file that is no movie", this->junk("b.mp4"), 640},
        {"a missing file", this->at("missing.mp4"), 640},
        {"a movie of no frames", this->movie("c.mp4", Codec::h264, 64, 48, {}), 640},
        {"a limit of no pixels", good, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(this->port().posterFrame(c.movie, c.maxSize));
    }
    EXPECT_TRUE(this->port().posterFrame(good, 640));
}

}  // namespace movie_files_contract
}  // namespace korvane::platform
