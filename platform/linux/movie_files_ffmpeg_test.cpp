// The FFmpeg movie files beyond the port's contract: joining copies the encoded packets as they
// are, and the poster and the joined movie follow a display matrix that turns the picture.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/movie_files_ffmpeg.h"
#include "platform/linux/movie_writer_ffmpeg.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

using Codec = MovieFormat::Codec;

struct FfmpegInputCloser {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
using FfmpegInput = std::unique_ptr<AVFormatContext, FfmpegInputCloser>;

FfmpegInput openForTest(const std::filesystem::path& path) {
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return nullptr;
    FfmpegInput opened(input);
    if (avformat_find_stream_info(input, nullptr) < 0)
        return nullptr;
    return opened;
}

// A movie whose frames are red on their left half and blue on their right, each frame's
// middle row a little brighter than the last so that no two frames encode alike.
void writeHalvesMovie(const std::filesystem::path& path, Codec codec, int frames) {
    MovieWriterFfmpeg writer;
    auto movie = writer.open(path, {codec, 64, 48, 10});
    ASSERT_TRUE(movie) << movie.error().message;
    ScreenFrame frame{64, 48, 64 * 4, std::vector<std::uint8_t>(64 * 4 * 48)};
    for (int index = 0; index < frames; ++index) {
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                std::uint8_t* pixel = &frame.bgrx[static_cast<std::size_t>(y) * 256 + x * 4];
                const auto lift = static_cast<std::uint8_t>(y == 24 ? index * 8 : 0);
                pixel[0] = x < 32 ? lift : 224;
                pixel[1] = lift;
                pixel[2] = x < 32 ? 224 : lift;
            }
        ASSERT_TRUE((*movie)->write(frame, index));
    }
    ASSERT_TRUE((*movie)->finish());
}

// The encoded bytes of every video packet, in file order.
std::vector<std::string> videoPackets(const std::filesystem::path& path) {
    std::vector<std::string> packets;
    const FfmpegInput input = openForTest(path);
    if (input == nullptr)
        return packets;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(input.get(), packet) >= 0) {
        if (packet->stream_index == video)
            packets.emplace_back(reinterpret_cast<const char*>(packet->data),
                                 static_cast<std::size_t>(packet->size));
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return packets;
}

// Copies the movie at `from` to `to` with a display matrix that turns its picture `clockwise`
// degrees, as a camera that was held sideways writes it.
void remuxTurned(const std::filesystem::path& from, const std::filesystem::path& to,
                 double clockwise) {
    const FfmpegInput input = openForTest(from);
    ASSERT_NE(input, nullptr);
    AVFormatContext* output = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr), 0);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(output, nullptr);
        avcodec_parameters_copy(stream->codecpar, input->streams[i]->codecpar);
        stream->codecpar->codec_tag = 0;
        stream->time_base = input->streams[i]->time_base;
        auto* matrix = reinterpret_cast<std::int32_t*>(
            av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t)));
        av_display_rotation_set(matrix, clockwise);
    }
    ASSERT_GE(avio_open(&output->pb, to.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(output, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(input.get(), packet) >= 0) {
        av_packet_rescale_ts(packet, input->streams[packet->stream_index]->time_base,
                             output->streams[packet->stream_index]->time_base);
        packet->pos = -1;
        av_interleaved_write_frame(output, packet);
    }
    av_packet_free(&packet);
    av_write_trailer(output);
    avio_closep(&output->pb);
    avformat_free_context(output);
}

struct PosterPixel {
    bool red = false;
    bool blue = false;
};

PosterPixel posterPixelAt(const OpaquePixels& poster, int x, int y) {
    const std::size_t at =
        static_cast<std::size_t>(y) * poster.bytesPerRow + static_cast<std::size_t>(x) * 4;
    const auto blue = static_cast<unsigned char>(poster.bytes[at]);
    const auto red = static_cast<unsigned char>(poster.bytes[at + 2]);
    return {red > 160 && blue<80, blue> 160 && red < 80};
}

TEST(MovieFilesFfmpegTest, JoinCopiesTheEncodedPacketsAsTheyAre) {
    for (const Codec codec : {Codec::h264, Codec::hevc}) {
        SCOPED_TRACE(codec == Codec::h264 ? "H.264" : "HEVC");
        testing::TempFolder folder;
        const std::filesystem::path first = folder.path() / "1.mp4";
        const std::filesystem::path second = folder.path() / "2.mp4";
        writeHalvesMovie(first, codec, 6);
        writeHalvesMovie(second, codec, 4);
        const std::filesystem::path joined = folder.path() / "joined";

        const Result<void> result = MovieFilesFfmpeg().join({first, second}, joined, codec);

        ASSERT_TRUE(result) << result.error().message;
        std::vector<std::string> expected = videoPackets(first);
        const std::vector<std::string> more = videoPackets(second);
        ASSERT_EQ(expected.size(), 6u);
        expected.insert(expected.end(), more.begin(), more.end());
        EXPECT_TRUE(videoPackets(joined) == expected);
    }
}

TEST(MovieFilesFfmpegTest, PosterAndJoinedMovieAreTurnedAsTheDisplayMatrixAsks) {
    testing::TempFolder folder;
    const std::filesystem::path upright = folder.path() / "upright.mp4";
    writeHalvesMovie(upright, Codec::h264, 3);
    const struct {
        double clockwise;
        PictureSize size;
        // Where the red half is: a point in it, and one in the blue half.
        int redX, redY, blueX, blueY;
    } cases[] = {
        {0, {64, 48}, 8, 24, 56, 24},
        {90, {48, 64}, 24, 8, 24, 56},
        {180, {64, 48}, 56, 24, 8, 24},
        {270, {48, 64}, 24, 56, 24, 8},
    };
    MovieFilesFfmpeg files;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clockwise) + " degrees");
        const std::filesystem::path turned =
            folder.path() / ("turned " + std::to_string(static_cast<int>(c.clockwise)) + ".mp4");
        remuxTurned(upright, turned, c.clockwise);
        const std::filesystem::path joined = folder.path() / "joined.mp4";
        ASSERT_TRUE(files.join({turned, turned}, joined, Codec::h264));

        for (const auto& movie : {turned, joined}) {
            SCOPED_TRACE(movie.filename().string());
            const std::optional<OpaquePixels> poster = files.posterFrame(movie, 640);
            ASSERT_TRUE(poster);
            EXPECT_EQ(poster->size, c.size);
            EXPECT_TRUE(posterPixelAt(*poster, c.redX, c.redY).red);
            EXPECT_TRUE(posterPixelAt(*poster, c.blueX, c.blueY).blue);
        }
        // The size stays the stream's own, before turning.
        const MovieMetrics metrics = files.metrics(joined);
        EXPECT_NEAR(metrics.duration, 0.6, 0.05);
        EXPECT_EQ(metrics.pixelWidth, 64);
        EXPECT_EQ(metrics.pixelHeight, 48);
    }
}

}  // namespace
}  // namespace korvane::platform
