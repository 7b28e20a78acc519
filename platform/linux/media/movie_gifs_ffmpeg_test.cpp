// The FFmpeg movie GIFs beyond the port's contract: the GIF file itself loops for ever and gives
// every frame 10 hundredths of a second, each frame's palette is made for that frame, and only
// movies are read, whatever else a file is.

#include "platform/linux/media/movie_gifs_ffmpeg.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

// What a GIF file's blocks state: the loop count of its NETSCAPE2.0 extension, the delay of each
// graphic control extension (hundredths of a second) and how many images it holds.
struct GifBlocks {
    std::optional<int> loops;
    std::vector<int> delays;
    int images = 0;
    bool ended = false;  // the trailer was reached with every block well formed
};

GifBlocks readGifBlocks(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    GifBlocks blocks;
    std::size_t at = 0;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const auto has = [&](std::size_t count) { return at + count <= bytes.size(); };
    const auto colourTable = [&](std::uint8_t flags) {
        return (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0u;
    };
    // Sub-blocks until the empty one; false when the file ends first.
    const auto skipSubBlocks = [&] {
        while (has(1)) {
            const std::size_t size = byte(at);
            at += 1 + size;
            if (size == 0)
                return has(0);
        }
        return false;
    };
    if (!has(13) || bytes.compare(0, 6, "GIF89a") != 0)
        return blocks;
    at = 13 + colourTable(byte(10));
    while (has(1)) {
        const std::uint8_t introducer = byte(at++);
        if (introducer == 0x3b) {
            blocks.ended = true;
            return blocks;
        }
        if (introducer == 0x21 && has(1)) {
            const std::uint8_t label = byte(at++);
            if (label == 0xf9 && has(6) && byte(at) == 4)
                blocks.delays.push_back(byte(at + 2) | byte(at + 3) << 8);
            if (label == 0xff && has(17) && byte(at) == 11 &&
                bytes.compare(at + 1, 11, "NETSCAPE2.0") == 0 && byte(at + 12) == 3)
                blocks.loops = byte(at + 14) | byte(at + 15) << 8;
            if (!skipSubBlocks())
                return blocks;
        } else if (introducer == 0x2c && has(10)) {
            at += 9 + colourTable(byte(at + 8));
            ++at;  // the LZW code size
            if (!skipSubBlocks())
                return blocks;
            ++blocks.images;
        } else {
            return blocks;
        }
    }
    return blocks;
}

// Every frame of the GIF at `path` as FFmpeg decodes it, its pixels as B, G, R, unused; none when
// it cannot be read.
std::optional<std::vector<std::vector<std::uint8_t>>> gifPixels(const std::filesystem::path& path) {
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), av_find_input_format("gif"), nullptr) < 0)
        return std::nullopt;
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> closer(
        input, [](AVFormatContext* opened) { avformat_close_input(&opened); });
    if (avformat_find_stream_info(input, nullptr) < 0 || input->nb_streams != 1)
        return std::nullopt;
    const AVCodec* codec = avcodec_find_decoder(input->streams[0]->codecpar->codec_id);
    const std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> decoder(
        avcodec_alloc_context3(codec), [](AVCodecContext* c) { avcodec_free_context(&c); });
    const std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(
        av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(),
                                                             [](AVFrame* f) { av_frame_free(&f); });
    if (avcodec_parameters_to_context(decoder.get(), input->streams[0]->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return std::nullopt;
    std::vector<std::vector<std::uint8_t>> frames;
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            SwsContext* scaler = sws_getContext(
                frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                frame->width, frame->height, AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
            std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(frame->width) * 4 *
                                           frame->height);
            std::uint8_t* planes[] = {bgrx.data()};
            const int strides[] = {frame->width * 4};
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
            sws_freeContext(scaler);
            frames.push_back(std::move(bgrx));
        }
    };
    while (av_read_frame(input, packet.get()) >= 0) {
        avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        receive();
    }
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    return frames;
}

void writeMovie(const std::filesystem::path& path, const std::vector<std::uint8_t>& shades) {
    MovieWriterFfmpeg writer;
    auto movie = writer.open(path, {MovieFormat::Codec::h264, 32, 32, 10});
    ASSERT_TRUE(movie) << movie.error().message;
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const ScreenFrame frame{32, 32, 32 * 4, std::vector<std::uint8_t>(32 * 4 * 32, shades[i])};
        ASSERT_TRUE((*movie)->write(frame, static_cast<std::int64_t>(i)));
    }
    ASSERT_TRUE((*movie)->finish());
}

TEST(MovieGifsFfmpegTest, TheGifLoopsForEverAtATenthOfASecondAFrame) {
    const testing::TempFolder folder;
    const std::filesystem::path movie = folder.path() / "a.mp4";
    // Two frames alike: the repeated one is still a frame of its own.
    writeMovie(movie, {40, 40, 200, 120});
    const std::filesystem::path gif = folder.path() / "a.gif";

    const Result<void> made = MovieGifsFfmpeg().makeGIF(movie, gif);

    ASSERT_TRUE(made) << made.error().message;
    const GifBlocks blocks = readGifBlocks(gif);
    EXPECT_TRUE(blocks.ended);
    EXPECT_EQ(blocks.loops, 0);
    EXPECT_EQ(blocks.images, 4);
    EXPECT_EQ(blocks.delays, (std::vector<int>{10, 10, 10, 10}));
}

TEST(MovieGifsFfmpegTest, EachFrameKeepsItsOwnColoursPixelForPixel) {
    const testing::TempFolder folder;
    const std::filesystem::path movie = folder.path() / "a.mp4";
    // Greys between the levels of a fixed 256-colour palette (whose blue has only four) and far
    // apart, so neither a fixed palette nor the first frame's palette reused shows them.
    const std::vector<std::uint8_t> shades{132, 44};
    writeMovie(movie, shades);
    const std::filesystem::path gif = folder.path() / "a.gif";

    const Result<void> made = MovieGifsFfmpeg().makeGIF(movie, gif);

    ASSERT_TRUE(made) << made.error().message;
    const auto frames = gifPixels(gif);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), shades.size());
    for (std::size_t i = 0; i < shades.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        int farthest = 0;
        for (std::size_t at = 0; at < (*frames)[i].size(); at += 4)
            for (std::size_t c = 0; c < 3; ++c)
                farthest = std::max(farthest, std::abs((*frames)[i][at + c] - shades[i]));
        // Lossy movie encoding moves a grey by a few levels; giflib's map keeps 5 bits a channel.
        EXPECT_LE(farthest, 12);
    }
}

TEST(MovieGifsFfmpegTest, OnlyMoviesAreRead) {
    const testing::TempFolder folder;
    const std::filesystem::path movie = folder.path() / "a.mp4";
    writeMovie(movie, {40, 200});
    const std::filesystem::path gif = folder.path() / "a.gif";
    ASSERT_TRUE(MovieGifsFfmpeg().makeGIF(movie, gif));
    // A playlist naming the movie, and a GIF under a movie's name.
    const std::filesystem::path playlist = folder.path() / "list.mp4";
    std::ofstream(playlist) << "ffconcat version 1.0\nfile '" << movie.string() << "'\n";
    const std::filesystem::path renamed = folder.path() / "picture.mp4";
    std::filesystem::copy_file(gif, renamed);

    for (const std::filesystem::path& source : {playlist, renamed}) {
        SCOPED_TRACE(source.filename().string());
        const std::filesystem::path out = folder.path() / "out.gif";
        const Result<void> made = MovieGifsFfmpeg().makeGIF(source, out);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.error().code, kGifNoImage);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace korvane::platform
