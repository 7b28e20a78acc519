#include "platform/linux/media/movie_writer_ffmpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {

namespace {

Unexpected<Error> movieFailure(const char* step, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return fail("movie", std::string(step) + ": " + text);
}

class MovieFileFfmpeg final : public MovieFile {
public:
    ~MovieFileFfmpeg() override {
        sws_freeContext(scaler_);
        av_frame_free(&picture_);
        av_frame_free(&soundFrame_);
        av_packet_free(&packet_);
        avcodec_free_context(&encoder_);
        avcodec_free_context(&soundEncoder_);
        if (container_ != nullptr) {
            avio_closep(&container_->pb);
            avformat_free_context(container_);
        }
    }

    Result<void> open(const std::filesystem::path& path, const MovieFormat& format) {
        const bool h264 = format.codec == MovieFormat::Codec::h264;
        int code =
            avformat_alloc_output_context2(&container_, nullptr, h264 ? "mp4" : "mov", nullptr);
        if (code < 0)
            return movieFailure("container", code);
        const AVCodec* codec = avcodec_find_encoder_by_name(h264 ? "libx264" : "libx265");
        if (codec == nullptr)
            return fail("movie", h264 ? "no H.264 encoder" : "no HEVC encoder");
        encoder_ = avcodec_alloc_context3(codec);
        encoder_->width = format.width;
        encoder_->height = format.height;
        encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder_->time_base = AVRational{1, format.framesPerSecond};
        encoder_->framerate = AVRational{format.framesPerSecond, 1};
        encoder_->gop_size = format.framesPerSecond * 2;
        if ((container_->oformat->flags & AVFMT_GLOBALHEADER) != 0)
            encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        // Fast presets: a recording is encoded while it is made, on a shared machine.
        av_dict_set(&options, "preset", h264 ? "veryfast" : "ultrafast", 0);
        av_dict_set(&options, "crf", h264 ? "23" : "28", 0);
        if (!h264)
            av_dict_set(&options, "x265-params", "log-level=error", 0);
        code = avcodec_open2(encoder_, codec, &options);
        av_dict_free(&options);
        if (code < 0)
            return movieFailure("encoder", code);

        stream_ = avformat_new_stream(container_, nullptr);
        if (stream_ == nullptr)
            return fail("movie", "no stream");
        avcodec_parameters_from_context(stream_->codecpar, encoder_);
        stream_->time_base = encoder_->time_base;
        if (!h264)
            stream_->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
        if (format.sound)
            if (Result<void> sound = openSound(*format.sound); !sound)
                return sound;

        // "file:" keeps a name with a colon from naming one of FFmpeg's other protocols.
        const std::string url = "file:" + std::filesystem::absolute(path).string();
        code = avio_open(&container_->pb, url.c_str(), AVIO_FLAG_WRITE);
        if (code < 0)
            return movieFailure("file", code);
        code = avformat_write_header(container_, nullptr);
        if (code < 0)
            return movieFailure("header", code);

        picture_ = av_frame_alloc();
        picture_->format = AV_PIX_FMT_YUV420P;
        picture_->width = format.width;
        picture_->height = format.height;
        if (av_frame_get_buffer(picture_, 0) < 0)
            return fail("movie", "no picture buffer");
        packet_ = av_packet_alloc();
        scaler_ = sws_getContext(format.width, format.height, AV_PIX_FMT_BGR0, format.width,
                                 format.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                 nullptr);
        if (scaler_ == nullptr)
            return fail("movie", "no colour conversion");
        format_ = format;
        return {};
    }

    Result<void> write(const ScreenFrame& frame, std::int64_t index) override {
        if (frame.width != format_.width || frame.height != format_.height)
            return fail("movie", "frame size differs from the movie's");
        if (index <= lastIndex_)
            return fail("movie", "frame numbers must grow");
        // The numbers skipped hold the previous picture, encoded again for each: the movie keeps
        // its constant rate, and its track ends with its last frame. (With frames missing, the
        // encoders give the last packets the decoding times of earlier frames, and the
        // container's track then ended the gap early, before the sound.)
        for (std::int64_t held = lastIndex_ + 1; lastIndex_ >= 0 && held < index; ++held)
            if (Result<void> sent = sendPicture(held); !sent)
                return sent;
        const int code = av_frame_make_writable(picture_);
        if (code < 0)
            return movieFailure("picture", code);
        const std::uint8_t* planes[] = {frame.bgrx.data()};
        const int strides[] = {frame.bytesPerRow};
        sws_scale(scaler_, planes, strides, 0, frame.height, picture_->data, picture_->linesize);
        if (Result<void> sent = sendPicture(index); !sent)
            return sent;
        // Sound held back until the pictures reached it.
        return encodeSound(picturesEnd());
    }

    Result<void> writeSound(std::span<const float> samples, std::int64_t firstSample) override {
        if (soundEncoder_ == nullptr)
            return fail("movie", "the movie has no sound track");
        const auto channels = static_cast<std::size_t>(format_.sound->channels);
        if (samples.size() % channels != 0)
            return fail("movie", "sound must be whole frames");
        const auto frames = static_cast<std::int64_t>(samples.size() / channels);
        const std::int64_t held = heldEnd();
        // The furthest the sound may run ahead of the pictures.
        const std::int64_t limit =
            std::max(held, picturesEnd()) + kSoundAheadSeconds * format_.sound->sampleRate;
        std::int64_t from = std::max(held, firstSample);
        const std::int64_t to = std::min(firstSample + frames, limit);
        if (from < to) {
            held_.resize(held_.size() + static_cast<std::size_t>(from - held) * channels, 0.0f);
            const auto skip = static_cast<std::size_t>(from - firstSample) * channels;
            const auto count = static_cast<std::size_t>(to - from) * channels;
            held_.insert(held_.end(), samples.begin() + static_cast<std::ptrdiff_t>(skip),
                         samples.begin() + static_cast<std::ptrdiff_t>(skip + count));
        }
        return encodeSound(picturesEnd());
    }

    Result<void> finish() override {
        if (finished_)
            return {};
        finished_ = true;
        if (soundEncoder_ != nullptr)
            if (Result<void> sound = finishSound(); !sound)
                return sound;
        const int code = avcodec_send_frame(encoder_, nullptr);
        if (code < 0)
            return movieFailure("flush", code);
        if (Result<void> drained = drain(encoder_, stream_); !drained)
            return drained;
        const int trailer = av_write_trailer(container_);
        if (trailer < 0)
            return movieFailure("trailer", trailer);
        const int closed = avio_closep(&container_->pb);
        if (closed < 0)
            return movieFailure("close", closed);
        return {};
    }

private:
    static constexpr int kSoundAheadSeconds = 10;

    Result<void> openSound(const MovieSound& sound) {
        if (sound.sampleRate <= 0 || sound.channels <= 0 || sound.channels > 8)
            return fail("movie", "a sound track needs a rate and 1 to 8 channels");
        const AVCodec* codec = avcodec_find_encoder_by_name("aac");
        if (codec == nullptr)
            return fail("movie", "no AAC encoder");
        soundEncoder_ = avcodec_alloc_context3(codec);
        soundEncoder_->sample_fmt = AV_SAMPLE_FMT_FLTP;
        soundEncoder_->sample_rate = sound.sampleRate;
        av_channel_layout_default(&soundEncoder_->ch_layout, sound.channels);
        soundEncoder_->bit_rate = 64000 * sound.channels;
        soundEncoder_->time_base = AVRational{1, sound.sampleRate};
        if ((container_->oformat->flags & AVFMT_GLOBALHEADER) != 0)
            soundEncoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int code = avcodec_open2(soundEncoder_, codec, nullptr);
        if (code < 0)
            return movieFailure("sound encoder", code);
        soundStream_ = avformat_new_stream(container_, nullptr);
        if (soundStream_ == nullptr)
            return fail("movie", "no sound stream");
        avcodec_parameters_from_context(soundStream_->codecpar, soundEncoder_);
        soundStream_->time_base = soundEncoder_->time_base;
        soundFrame_ = av_frame_alloc();
        soundFrame_->format = AV_SAMPLE_FMT_FLTP;
        soundFrame_->sample_rate = sound.sampleRate;
        soundFrame_->nb_samples = soundEncoder_->frame_size;
        if (av_channel_layout_copy(&soundFrame_->ch_layout, &soundEncoder_->ch_layout) < 0 ||
            av_frame_get_buffer(soundFrame_, 0) < 0)
            return fail("movie", "no sound buffer");
        return {};
    }

    // Encodes the picture in `picture_` as frame number `index`.
    Result<void> sendPicture(std::int64_t index) {
        picture_->pts = index;
        lastIndex_ = index;
        const int code = avcodec_send_frame(encoder_, picture_);
        if (code < 0)
            return movieFailure("encode", code);
        return drain(encoder_, stream_);
    }

    // The end of the pictures written so far, in samples of the sound track.
    std::int64_t picturesEnd() const {
        if (!format_.sound)
            return 0;
        return av_rescale(lastIndex_ + 1, format_.sound->sampleRate, format_.framesPerSecond);
    }
    // The end of the sound given so far, in samples.
    std::int64_t heldEnd() const {
        return heldStart_ + static_cast<std::int64_t>(
                                held_.size() / static_cast<std::size_t>(format_.sound->channels));
    }

    // Encodes the held sound in whole encoder frames as far as `limit` (in samples).
    Result<void> encodeSound(std::int64_t limit) {
        const int size = soundEncoder_ != nullptr ? soundEncoder_->frame_size : 0;
        while (soundEncoder_ != nullptr && heldStart_ + size <= std::min(limit, heldEnd()))
            if (Result<void> sent = sendSound(size); !sent)
                return sent;
        return {};
    }

    // Sends the first `frames` held samples (at most one encoder frame) to the encoder.
    Result<void> sendSound(int frames) {
        int code = av_frame_make_writable(soundFrame_);
        if (code < 0)
            return movieFailure("sound", code);
        const int channels = format_.sound->channels;
        soundFrame_->nb_samples = frames;
        for (int c = 0; c < channels; ++c) {
            auto* plane = reinterpret_cast<float*>(soundFrame_->extended_data[c]);
            for (int i = 0; i < frames; ++i)
                plane[i] = held_[static_cast<std::size_t>(i * channels + c)];
        }
        soundFrame_->pts = heldStart_;
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(frames) * channels);
        heldStart_ += frames;
        code = avcodec_send_frame(soundEncoder_, soundFrame_);
        if (code < 0)
            return movieFailure("encode sound", code);
        return drain(soundEncoder_, soundStream_);
    }

    // The sound ends with the pictures: silence up to their end, anything beyond cut; then the
    // encoder's last frames.
    Result<void> finishSound() {
        const std::int64_t end = std::max(picturesEnd(), heldStart_);
        const auto channels = static_cast<std::size_t>(format_.sound->channels);
        held_.resize(static_cast<std::size_t>(end - heldStart_) * channels, 0.0f);
        if (Result<void> encoded = encodeSound(end); !encoded)
            return encoded;
        if (heldStart_ < end) {
            // The last, shorter frame; an encoder that takes only whole frames gets silence
            // after it.
            const int size = soundEncoder_->frame_size;
            const bool shortLast =
                (soundEncoder_->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
            if (!shortLast)
                held_.resize(static_cast<std::size_t>(size) * channels, 0.0f);
            if (Result<void> sent =
                    sendSound(shortLast ? static_cast<int>(end - heldStart_) : size);
                !sent)
                return sent;
        }
        const int code = avcodec_send_frame(soundEncoder_, nullptr);
        if (code < 0)
            return movieFailure("flush sound", code);
        return drain(soundEncoder_, soundStream_);
    }

    Result<void> drain(AVCodecContext* encoder, AVStream* stream) {
        while (true) {
            const int code = avcodec_receive_packet(encoder, packet_);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return {};
            if (code < 0)
                return movieFailure("encode", code);
            // A frame lasts one frame period (a later frame number cuts it short): the
            // encoders leave the length out, and the container would then give the last frame
            // none, so that the movie ended a frame early.
            if (encoder == encoder_ && packet_->duration <= 0)
                packet_->duration = 1;
            av_packet_rescale_ts(packet_, encoder->time_base, stream->time_base);
            packet_->stream_index = stream->index;
            const int written = av_interleaved_write_frame(container_, packet_);
            if (written < 0)
                return movieFailure("write", written);
        }
    }

    MovieFormat format_{};
    AVFormatContext* container_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* soundEncoder_ = nullptr;
    AVStream* soundStream_ = nullptr;
    AVFrame* soundFrame_ = nullptr;
    // Sound given but not yet encoded, interleaved, starting at sample `heldStart_`.
    std::vector<float> held_;
    std::int64_t heldStart_ = 0;
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::int64_t lastIndex_ = -1;
    bool finished_ = false;
};

}  // namespace

Result<std::unique_ptr<MovieFile>> MovieWriterFfmpeg::open(const std::filesystem::path& path,
                                                           const MovieFormat& format) {
    if (format.width < 2 || format.height < 2 || format.width % 2 != 0 || format.height % 2 != 0 ||
        format.framesPerSecond <= 0)
        return fail("movie", "a movie needs even sides of at least 2 pixels");
    if (!ffmpegOpen())
        return fail("movie", "movies cannot be written: FFmpeg could not be loaded");
    // FFmpeg writes its encoders' statistics to standard error by default; only its errors
    // matter to the program.
    av_log_set_level(AV_LOG_ERROR);
    auto file = std::make_unique<MovieFileFfmpeg>();
    if (Result<void> opened = file->open(path, format); !opened)
        return fail(opened.error());
    return std::unique_ptr<MovieFile>(std::move(file));
}

}  // namespace korvane::platform
