// The movie GIFs port's contract, over the sim and over FFmpeg, whose movies the test encodes
// itself with the FFmpeg movie writer and whose GIFs it decodes back with libavformat and
// libavcodec.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/media/movie_gifs_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/media/movie_gifs.h"
#include "platform/media/picture_codec.h"
#include "platform/sim/media/movie_files_sim.h"
#include "platform/sim/media/movie_gifs_sim.h"
#include "platform/testing/flat_test_colours.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace movie_gifs_contract {

constexpr int kMovieFramesPerSecond = 10;

// A stretch of a movie in one colour (0xrrggbb) lasting `frames` tenths of a second: that many
// encoded frames, or one frame held for the whole stretch when `still` (not at the end: an
// encoded movie lasts to the end of its last frame).
struct Run {
    int frames = 0;
    std::uint32_t rgb = 0;
    bool still = false;
};

using korvane::testing::kFlatBlue;
using korvane::testing::kFlatGreen;
using korvane::testing::kFlatRed;
using korvane::testing::nearFlatColour;

// What a GIF shows, as the backend reads it back: its size and each frame's colour.
struct Shown {
    PictureSize size;
    std::vector<std::uint32_t> colours;
};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    MovieGifs& port() { return gifs; }

    void makeMovie(const std::filesystem::path& path, int width, int height,
                   const std::vector<Run>& runs) {
        SimMovie movie{MovieFormat::Codec::h264, width, height, {}};
        for (const Run& run : runs) {
            if (run.still)
                movie.parts.push_back(
                    {static_cast<double>(run.frames) / kMovieFramesPerSecond, run.rgb});
            else
                for (int i = 0; i < run.frames; ++i)
                    movie.parts.push_back({1.0 / kMovieFramesPerSecond, run.rgb});
        }
        ASSERT_TRUE(writeSimMovie(path, movie));
    }
    std::optional<Shown> shown(const std::filesystem::path& path) {
        const std::optional<SimGif> gif = readSimGif(path);
        if (!gif)
            return std::nullopt;
        return Shown{{gif->width, gif->height}, gif->frames};
    }

    MovieGifsSim gifs;
};

struct FfmpegBackend {
    static constexpr const char* kName = "Ffmpeg";
    MovieGifs& port() { return gifs; }

    void makeMovie(const std::filesystem::path& path, int width, int height,
                   const std::vector<Run>& runs) {
        auto movie =
            writer.open(path, {MovieFormat::Codec::h264, width, height, kMovieFramesPerSecond});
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
            // A skipped number holds the frame before: one encoded frame for the stretch.
            for (int i = 0; i < (run.still ? 1 : run.frames); ++i) {
                const Result<void> written = (*movie)->write(frame, index + i);
                ASSERT_TRUE(written) << written.error().message;
            }
            index += run.frames;
        }
        const Result<void> finished = (*movie)->finish();
        ASSERT_TRUE(finished) << finished.error().message;
    }

    // Decodes every frame and takes the mean colour of a block at its centre, which evens out
    // the palette's dithering.
    std::optional<Shown> shown(const std::filesystem::path& path) {
        AVFormatContext* input = nullptr;
        const AVInputFormat* gifFormat = av_find_input_format("gif");
        if (avformat_open_input(&input, path.c_str(), gifFormat, nullptr) < 0)
            return std::nullopt;
        const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> closer(
            input, [](AVFormatContext* opened) { avformat_close_input(&opened); });
        if (avformat_find_stream_info(input, nullptr) < 0 || input->nb_streams != 1)
            return std::nullopt;
        const AVStream* stream = input->streams[0];
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        AVCodecContext* decoder = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoder, stream->codecpar);
        if (avcodec_open2(decoder, codec, nullptr) < 0) {
            avcodec_free_context(&decoder);
            return std::nullopt;
        }
        Shown result{{stream->codecpar->width, stream->codecpar->height}, {}};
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
                const int reach = std::min({8, frame->width / 2, frame->height / 2});
                long sums[3] = {0, 0, 0};
                long count = 0;
                for (int y = frame->height / 2 - reach; y <= frame->height / 2 + reach; ++y)
                    for (int x = frame->width / 2 - reach; x <= frame->width / 2 + reach; ++x) {
                        if (x < 0 || y < 0 || x >= frame->width || y >= frame->height)
                            continue;
                        const std::size_t at = (static_cast<std::size_t>(y) * frame->width + x) * 4;
                        for (int c = 0; c < 3; ++c)
                            sums[c] += bgrx[at + c];
                        ++count;
                    }
                result.colours.push_back(static_cast<std::uint32_t>(
                    (sums[2] / count) << 16 | (sums[1] / count) << 8 | sums[0] / count));
            }
        };
        while (av_read_frame(input, packet) >= 0) {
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
    MovieGifsFfmpeg gifs;
};

template <class Backend>
class MovieGifsContractTest : public testing::PortContractTest<Backend> {
protected:
    std::filesystem::path at(const std::string& name) { return folder_.path() / name; }
    std::filesystem::path movie(const std::string& name, int width, int height,
                                const std::vector<Run>& runs) {
        this->backend().makeMovie(at(name), width, height, runs);
        return at(name);
    }
    std::filesystem::path junk(const std::string& name) {
        std::ofstream(at(name)) << "These bytes are no movie at all.\n";
        return at(name);
    }
    std::string contents(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::set<std::string> names() {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            found.insert(entry.path().filename().string());
        return found;
    }
    // Each colour of `runs` repeated for its number of frames.
    static std::vector<std::uint32_t> expand(const std::vector<Run>& runs) {
        std::vector<std::uint32_t> colours;
        for (const Run& run : runs)
            colours.insert(colours.end(), static_cast<std::size_t>(run.frames), run.rgb);
        return colours;
    }
    void expectColours(const std::vector<std::uint32_t>& shown,
                       const std::vector<std::uint32_t>& expected) {
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(nearFlatColour(shown[i], expected[i]))
                << "frame " << i << ": " << std::hex << shown[i] << " for " << expected[i];
    }

private:
    testing::TempFolder folder_;
};

using Backends = ::testing::Types<SimBackend, FfmpegBackend>;
TYPED_TEST_SUITE(MovieGifsContractTest, Backends, testing::BackendNames);

TYPED_TEST(MovieGifsContractTest, FramesShowTheMovieTenTimesASecond) {
    const struct {
        const char* name;
        std::vector<Run> runs;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {"changing colours", {{3, kFlatRed}, {2, kFlatGreen}, {5, kFlatBlue}}, {}},
        {"a tenth of a second", {{1, kFlatGreen}}, {}},
        {"a still stretch of 5 s repeats its frame",
         {{1, kFlatRed}, {50, kFlatGreen, true}, {1, kFlatBlue}},
         {}},
        {"a 3-minute movie gives its first minute",
         // The movie lasts to the end of its last encoded frame.
         {{1, kFlatBlue}, {1798, kFlatRed, true}, {1, kFlatRed}},
         [] {
             std::vector<std::uint32_t> first(600, kFlatRed);
             first[0] = kFlatBlue;
             return first;
         }()},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::to_string(++made);
        const std::filesystem::path movie = this->movie(name + ".mp4", 64, 48, c.runs);
        const std::filesystem::path gif = this->at(name + ".gif");

        const Result<void> result = this->port().makeGIF(movie, gif);

        ASSERT_TRUE(result) << result.error().message;
        const std::optional<Shown> shown = this->backend().shown(gif);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size, (PictureSize{64, 48}));
        this->expectColours(shown->colours, c.expected.empty() ? this->expand(c.runs) : c.expected);
    }
}

TYPED_TEST(MovieGifsContractTest, FramesAreScaledDownToFit800By800NeverUp) {
    const struct {
        int width, height;
        PictureSize expected;
    } cases[] = {
        {1600, 900, {800, 450}},
        {600, 400, {600, 400}},
        {400, 1000, {320, 800}},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(name);
        const std::vector<Run> runs = {{1, kFlatGreen}, {1, kFlatBlue}};
        const std::filesystem::path movie = this->movie(name + ".mp4", c.width, c.height, runs);
        const std::filesystem::path gif = this->at(name + ".gif");

        const Result<void> result = this->port().makeGIF(movie, gif);

        ASSERT_TRUE(result) << result.error().message;
        const std::optional<Shown> shown = this->backend().shown(gif);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size, c.expected);
        this->expectColours(shown->colours, this->expand(runs));
    }
}

TYPED_TEST(MovieGifsContractTest, AnExistingGifIsReplaced) {
    const std::filesystem::path movie = this->movie("a.mp4", 64, 48, {{2, kFlatBlue}});
    const std::filesystem::path gif = this->at("a.gif");
    std::ofstream(gif) << "an older picture";

    const Result<void> result = this->port().makeGIF(movie, gif);

    ASSERT_TRUE(result) << result.error().message;
    const std::optional<Shown> shown = this->backend().shown(gif);
    ASSERT_TRUE(shown);
    this->expectColours(shown->colours, {kFlatBlue, kFlatBlue});
    EXPECT_EQ(this->names(), (std::set<std::string>{"a.mp4", "a.gif"}));
}

TYPED_TEST(MovieGifsContractTest, ExportsToOneGifAtOnceEachWriteAWholeGif) {
    const std::vector<Run> runs = {{4, kFlatRed}, {4, kFlatBlue}};
    const std::filesystem::path movie = this->movie("a.mp4", 64, 48, runs);
    const std::filesystem::path gif = this->at("a.gif");
    std::vector<Result<void>> results(4);
    std::vector<std::thread> exports;
    for (Result<void>& result : results)
        exports.emplace_back([&] { result = this->port().makeGIF(movie, gif); });
    for (std::thread& running : exports)
        running.join();

    for (const Result<void>& result : results)
        EXPECT_TRUE(result) << result.error().message;
    const std::optional<Shown> shown = this->backend().shown(gif);
    ASSERT_TRUE(shown);
    this->expectColours(shown->colours, this->expand(runs));
    EXPECT_EQ(this->names(), (std::set<std::string>{"a.mp4", "a.gif"}));
}

TYPED_TEST(MovieGifsContractTest, AFailedExportLeavesNoGifBehind) {
    const std::filesystem::path good = this->movie("good.mp4", 64, 48, {{3, kFlatRed}});
    const std::filesystem::path empty = this->movie("empty.mp4", 64, 48, {});
    const std::filesystem::path junk = this->junk("junk.mp4");
    const std::filesystem::path older = this->at("older.gif");
    std::ofstream(older) << "an older picture";
    const struct {
        const char* name;
        std::filesystem::path movie;
        std::filesystem::path gif;
        std::string_view code;
    } cases[] = {
        {"a missing movie", this->at("missing.mp4"), this->at("missing.gif"), kGifNoImage},
        {"a file that is no movie", junk, this->at("junk.gif"), kGifNoImage},
        {"a movie of no frames", empty, this->at("empty.gif"), kGifNoImage},
        {"a folder that is missing", good, this->at("gone") / "good.gif", kGifEncoding},
        {"an existing GIF stays as it was", junk, older, kGifNoImage},
    };
    const std::set<std::string> before = this->names();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        const Result<void> result = this->port().makeGIF(c.movie, c.gif);

        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code, c.code);
        EXPECT_FALSE(result.error().message.empty());
        EXPECT_EQ(this->names(), before);
    }
    EXPECT_EQ(this->contents(older), "an older picture");
}

}  // namespace movie_gifs_contract
}  // namespace korvane::platform
