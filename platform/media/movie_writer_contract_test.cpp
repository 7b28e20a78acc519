// The movie writer port's contract for sound and length, over the sim and over FFmpeg, whose movies
// are read back and decoded with libavformat and libavcodec.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/media/movie_writer.h"
#include "platform/sim/media/movie_writer_sim.h"
#include "platform/testing/audio_signals.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace movie_writer_contract {

constexpr int kRate = 48000;
constexpr int kFramesPerSecond = 10;

// The sound a movie holds as its reader hears it: its format and its first channel; and how long
// its pictures last.
struct Heard {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> left;
    bool hasSound = false;
    double pictureSeconds = 0;
};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    MovieWriter& port() { return writer; }

    Heard heard(const std::filesystem::path& path) {
        Heard result;
        for (const MovieWriterSim::Movie& movie : writer.movies()) {
            if (movie.path != path)
                continue;
            if (!movie.frames.empty())
                result.pictureSeconds =
                    static_cast<double>(movie.frames.back() + 1) / movie.format.framesPerSecond;
            if (!movie.format.sound)
                continue;
            result.hasSound = true;
            result.sampleRate = movie.format.sound->sampleRate;
            result.channels = movie.format.sound->channels;
            for (std::size_t i = 0; i < movie.sound.size();
                 i += static_cast<std::size_t>(result.channels))
                result.left.push_back(movie.sound[i]);
        }
        return result;
    }

    MovieWriterSim writer;
};

struct FfmpegBackend {
    static constexpr const char* kName = "Ffmpeg";
    MovieWriter& port() { return writer; }

    // Decodes the sound stream, with the encoder's lead-in dropped as players drop it.
    Heard heard(const std::filesystem::path& path) {
        Heard result;
        AVFormatContext* input = nullptr;
        if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
            return result;
        const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> closer(
            input, [](AVFormatContext* opened) { avformat_close_input(&opened); });
        if (avformat_find_stream_info(input, nullptr) < 0)
            return result;
        // The length of the pictures' track, as the container states it.
        if (const int video = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
            video >= 0 && input->streams[video]->duration > 0)
            result.pictureSeconds = static_cast<double>(input->streams[video]->duration) *
                                    av_q2d(input->streams[video]->time_base);
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0)
            return result;
        const AVStream* stream = input->streams[index];
        if (stream->codecpar->codec_id != AV_CODEC_ID_AAC)
            return result;
        result.hasSound = true;
        result.sampleRate = stream->codecpar->sample_rate;
        result.channels = stream->codecpar->ch_layout.nb_channels;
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
                // The native decoder gives planar floats.
                const auto* plane = reinterpret_cast<const float*>(frame->extended_data[0]);
                result.left.insert(result.left.end(), plane, plane + frame->nb_samples);
            }
        };
        while (av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(decoder, packet) >= 0)
                receive();
            av_packet_unref(packet);
        }
        avcodec_send_packet(decoder, nullptr);
        receive();
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        return result;
    }

    MovieWriterFfmpeg writer;
};

template <class Backend>
class MovieWriterContractTest : public korvane::platform::testing::PortContractTest<Backend> {
protected:
    ScreenFrame grey() {
        ScreenFrame frame{64, 48, 64 * 4, {}};
        frame.bgrx.assign(static_cast<std::size_t>(frame.bytesPerRow) * frame.height, 0x80);
        return frame;
    }

    korvane::platform::testing::TempFolder folder;
};

using Backends = ::testing::Types<SimBackend, FfmpegBackend>;
TYPED_TEST_SUITE(MovieWriterContractTest, Backends, korvane::platform::testing::BackendNames);

// Stereo samples of a tone, both channels alike.
std::vector<float> stereoTone(double seconds, float amplitude) {
    return korvane::platform::testing::sineTone(440.0, kRate, seconds, amplitude, 2);
}

double rmsBetween(const std::vector<float>& samples, double from, double to) {
    const auto begin = static_cast<std::size_t>(from * kRate);
    const auto end = std::min(samples.size(), static_cast<std::size_t>(to * kRate));
    if (begin >= end)
        return -1.0;
    return korvane::platform::testing::signalRms(
        std::span<const float>(samples.data() + begin, end - begin));
}

TYPED_TEST(MovieWriterContractTest, SoundIsPlacedByItsSampleNumbersAndEndsWithThePictures) {
    const std::filesystem::path path = this->folder.path() / "sound.mp4";
    MovieFormat format{MovieFormat::Codec::h264, 64, 48, kFramesPerSecond, MovieSound{kRate, 2}};
    auto movie = this->port().open(path, format);
    ASSERT_TRUE(movie) << movie.error().message;
    const ScreenFrame frame = this->grey();
    // Ten frames: one second of pictures, with sound handed over as it would arrive.
    const std::vector<float> loud = stereoTone(0.3, 0.5f);
    const std::vector<float> soft = stereoTone(0.6, 0.2f);
    for (std::int64_t index = 0; index < 10; ++index) {
        ASSERT_TRUE((*movie)->write(frame, index));
        if (index == 2) {
            // 0.0 to 0.3 s, and the same again from 0.5 s: 0.3 to 0.5 s stays silent.
            ASSERT_TRUE((*movie)->writeSound(loud, 0));
            ASSERT_TRUE((*movie)->writeSound(loud, kRate / 2));
        }
        if (index == 6) {
            // From 0.7 s, overlapping what is there up to 0.8 s (that part is dropped), and
            // running on to 1.3 s, past the pictures (cut at the end).
            ASSERT_TRUE((*movie)->writeSound(soft, kRate * 7 / 10));
        }
    }
    ASSERT_TRUE((*movie)->finish());

    const Heard heard = this->backend().heard(path);
    ASSERT_TRUE(heard.hasSound);
    EXPECT_EQ(heard.sampleRate, kRate);
    EXPECT_EQ(heard.channels, 2);
    // As long as the pictures, within one encoder frame.
    EXPECT_NEAR(static_cast<double>(heard.left.size()) / kRate, 1.0, 1024.0 / kRate);
    const double loudRms = 0.5 / std::sqrt(2.0);
    const double softRms = 0.2 / std::sqrt(2.0);
    EXPECT_NEAR(rmsBetween(heard.left, 0.05, 0.25), loudRms, 0.03);
    EXPECT_NEAR(rmsBetween(heard.left, 0.35, 0.45), 0.0, 0.02);
    EXPECT_NEAR(rmsBetween(heard.left, 0.55, 0.75), loudRms, 0.03);
    EXPECT_NEAR(rmsBetween(heard.left, 0.85, 0.95), softRms, 0.03);
}

TYPED_TEST(MovieWriterContractTest, SoundIsRefusedWithoutATrackOrInBrokenFrames) {
    const ScreenFrame frame = this->grey();
    auto silent = this->port().open(this->folder.path() / "silent.mp4",
                                    {MovieFormat::Codec::h264, 64, 48, kFramesPerSecond});
    ASSERT_TRUE(silent) << silent.error().message;
    const std::vector<float> tone = stereoTone(0.1, 0.5f);
    EXPECT_FALSE((*silent)->writeSound(tone, 0));
    ASSERT_TRUE((*silent)->write(frame, 0));
    ASSERT_TRUE((*silent)->finish());
    EXPECT_FALSE(this->backend().heard(this->folder.path() / "silent.mp4").hasSound);

    const std::filesystem::path mov = this->folder.path() / "sound.mov";
    auto sounding = this->port().open(
        mov, {MovieFormat::Codec::hevc, 64, 48, kFramesPerSecond, MovieSound{kRate, 2}});
    ASSERT_TRUE(sounding) << sounding.error().message;
    EXPECT_FALSE((*sounding)->writeSound(std::span<const float>(tone.data(), 3), 0))
        << "three samples are no whole stereo frames";
    ASSERT_TRUE((*sounding)->write(frame, 0));
    ASSERT_TRUE((*sounding)->write(frame, 4));
    ASSERT_TRUE((*sounding)->finish());
    // No sound given: half a second of silence, as long as the pictures.
    const Heard heard = this->backend().heard(mov);
    ASSERT_TRUE(heard.hasSound);
    EXPECT_NEAR(static_cast<double>(heard.left.size()) / kRate, 0.5, 1024.0 / kRate);
    EXPECT_NEAR(rmsBetween(heard.left, 0.0, 0.5), 0.0, 0.01);
}

// Frames dropped just before the last one (a busy machine's recording) are the previous picture
// held: the pictures last to the end of the last frame, and the sound with them, in both codecs.
TYPED_TEST(MovieWriterContractTest, FramesDroppedBeforeTheLastLeaveTheMovieItsWholeLength) {
    const ScreenFrame frame = this->grey();
    const std::vector<float> tone = stereoTone(2.0, 0.5f);
    for (const auto& [codec, name] : {std::pair{MovieFormat::Codec::h264, "dropped.mp4"},
                                      std::pair{MovieFormat::Codec::hevc, "dropped.mov"}}) {
        const std::filesystem::path path = this->folder.path() / name;
        auto movie =
            this->port().open(path, {codec, 64, 48, kFramesPerSecond, MovieSound{kRate, 2}});
        ASSERT_TRUE(movie) << movie.error().message;
        // Frames 0 to 12, then 16 (13 to 15 dropped), with sound running past them.
        for (std::int64_t index = 0; index <= 12; ++index)
            ASSERT_TRUE((*movie)->write(frame, index));
        ASSERT_TRUE((*movie)->writeSound(tone, 0));
        ASSERT_TRUE((*movie)->write(frame, 16));
        ASSERT_TRUE((*movie)->finish());

        const Heard heard = this->backend().heard(path);
        EXPECT_NEAR(heard.pictureSeconds, 1.7, 1e-3) << name;
        EXPECT_NEAR(static_cast<double>(heard.left.size()) / kRate, heard.pictureSeconds,
                    1024.0 / kRate)
            << name;
    }
}

}  // namespace movie_writer_contract
}  // namespace korvane::platform
