// The FFmpeg movie files beyond the port's contract: joining copies the encoded packets as they
// are, and the poster and the joined movie follow a display matrix that turns the picture.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/media/movie_files_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/testing/audio_signals.h"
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

// A movie of `frames` grey frames at 10 a second with a sound track that is silent except for a
// tone from `toneFrom` to `toneTo` seconds.
void writeSoundingMovie(const std::filesystem::path& path, int frames, double toneFrom,
                        double toneTo) {
    MovieWriterFfmpeg writer;
    auto movie = writer.open(path, {Codec::h264, 64, 48, 10, MovieSound{48000, 2}});
    ASSERT_TRUE(movie) << movie.error().message;
    const ScreenFrame frame{64, 48, 64 * 4, std::vector<std::uint8_t>(64 * 4 * 48, 0x80)};
    for (int index = 0; index < frames; ++index)
        ASSERT_TRUE((*movie)->write(frame, index));
    const std::vector<float> tone = testing::sineTone(440.0, 48000.0, toneTo - toneFrom, 0.5f, 2);
    ASSERT_TRUE((*movie)->writeSound(tone, static_cast<std::int64_t>(toneFrom * 48000)));
    ASSERT_TRUE((*movie)->finish());
}

// A movie's streams' lengths, the times its frames are shown, and its decoded sound (first
// channel) with the time of each sample as the stream's time stamps place it.
struct JoinedSound {
    double videoSeconds = 0;
    double soundSeconds = 0;
    std::vector<double> frameTimes;
    std::vector<float> left;
    std::vector<double> sampleTimes;
    // Where each sound packet starts and how long it lasts, in the stream's ticks.
    std::vector<std::pair<std::int64_t, std::int64_t>> soundPackets;

    // The time of the first sample at or after `from` that reaches `level`; -1 when none does.
    double firstAbove(float level, double from = -1.0) const {
        for (std::size_t i = 0; i < left.size(); ++i)
            if (sampleTimes[i] >= from && std::fabs(left[i]) >= level)
                return sampleTimes[i];
        return -1.0;
    }
};

JoinedSound soundOf(const std::filesystem::path& path) {
    JoinedSound sound;
    const FfmpegInput input = openForTest(path);
    if (input == nullptr)
        return sound;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video < 0 || audio < 0)
        return sound;
    const auto seconds = [](const AVStream* stream) {
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    };
    sound.videoSeconds = seconds(input->streams[video]);
    sound.soundSeconds = seconds(input->streams[audio]);
    const double videoBase = av_q2d(input->streams[video]->time_base);
    const double soundBase = av_q2d(input->streams[audio]->time_base);
    const AVCodecParameters* parameters = input->streams[audio]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, parameters);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0) {
            const auto* plane = reinterpret_cast<const float*>(frame->extended_data[0]);
            sound.left.insert(sound.left.end(), plane, plane + frame->nb_samples);
            const double at = static_cast<double>(frame->best_effort_timestamp) * soundBase;
            for (int i = 0; i < frame->nb_samples; ++i)
                sound.sampleTimes.push_back(at + i / 48000.0);
        }
    };
    while (av_read_frame(input.get(), packet) >= 0) {
        if (packet->stream_index == audio)
            sound.soundPackets.emplace_back(packet->pts, packet->duration);
        if (packet->stream_index == audio && avcodec_send_packet(decoder, packet) >= 0)
            take();
        if (packet->stream_index == video)
            sound.frameTimes.push_back(static_cast<double>(packet->pts) * videoBase);
        av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    return sound;
}

// Each segment's sound starts with its encoder's priming, which the segment's own file hides from
// players, and its last packet ends after its last picture; a joined movie must not play the
// priming of the later segments nor overlap one segment's sound with the next, or the sound slips
// behind the pictures at every seam.
TEST(MovieFilesFfmpegTest, JoinedSoundStaysWithThePicturesOfItsSegment) {
    testing::TempFolder folder;
    // Four segments: 1.2 s with a tone from 0.4 s, then three of 0.8 s with a tone from 0.5 s.
    std::vector<std::filesystem::path> segments;
    for (int i = 0; i < 4; ++i) {
        segments.push_back(folder.path() / fmt::format("{}.mp4", i));
        if (i == 0)
            writeSoundingMovie(segments.back(), 12, 0.4, 0.6);
        else
            writeSoundingMovie(segments.back(), 8, 0.5, 0.7);
    }
    const JoinedSound one = soundOf(segments[0]);
    EXPECT_NEAR(one.soundSeconds, one.videoSeconds, 0.03);
    ASSERT_EQ(one.frameTimes.size(), 12u);
    EXPECT_NEAR(one.firstAbove(0.25f) - one.frameTimes.front(), 0.4, 0.01);

    const std::filesystem::path joined = folder.path() / "joined.mp4";
    MovieFilesFfmpeg files;
    ASSERT_TRUE(files.join(segments, joined, Codec::h264));
    const JoinedSound whole = soundOf(joined);
    EXPECT_NEAR(whole.videoSeconds, 3.6, 0.05);
    EXPECT_NEAR(whole.soundSeconds, whole.videoSeconds, 0.03);
    // Each tone where it was in its segment's pictures, by the joined movie's time stamps: the
    // first 0.4 s after the first frame, the others 0.5 s after their segment's first.
    std::vector<double> frames = whole.frameTimes;
    std::sort(frames.begin(), frames.end());
    ASSERT_EQ(frames.size(), 36u);
    EXPECT_NEAR(whole.firstAbove(0.25f) - frames[0], 0.4, 0.01);
    for (std::size_t first : {12u, 20u, 28u})
        EXPECT_NEAR(whole.firstAbove(0.25f, frames[first]) - frames[first], 0.5, 0.01)
            << "the segment from frame " << first;
    // The sound packets follow one another without overlap or gap, as players play them.
    ASSERT_FALSE(whole.soundPackets.empty());
    for (std::size_t i = 1; i < whole.soundPackets.size(); ++i) {
        const auto [previous, length] = whole.soundPackets[i - 1];
        ASSERT_EQ(whole.soundPackets[i].first, previous + length) << "sound packet " << i;
    }
    EXPECT_EQ(whole.soundPackets.size(), soundOf(segments[0]).soundPackets.size() +
                                             3 * (soundOf(segments[1]).soundPackets.size() - 1))
        << "only the later segments' priming is left out";
}

}  // namespace
}  // namespace korvane::platform
