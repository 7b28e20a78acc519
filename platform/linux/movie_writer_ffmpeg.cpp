#include "platform/linux/movie_writer_ffmpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <string>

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
        av_packet_free(&packet_);
        avcodec_free_context(&encoder_);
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
        int code = av_frame_make_writable(picture_);
        if (code < 0)
            return movieFailure("picture", code);
        const std::uint8_t* planes[] = {frame.bgrx.data()};
        const int strides[] = {frame.bytesPerRow};
        sws_scale(scaler_, planes, strides, 0, frame.height, picture_->data, picture_->linesize);
        picture_->pts = index;
        lastIndex_ = index;
        code = avcodec_send_frame(encoder_, picture_);
        if (code < 0)
            return movieFailure("encode", code);
        return drain();
    }

    Result<void> finish() override {
        if (finished_)
            return {};
        finished_ = true;
        const int code = avcodec_send_frame(encoder_, nullptr);
        if (code < 0)
            return movieFailure("flush", code);
        if (Result<void> drained = drain(); !drained)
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
    Result<void> drain() {
        while (true) {
            const int code = avcodec_receive_packet(encoder_, packet_);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return {};
            if (code < 0)
                return movieFailure("encode", code);
            // A frame lasts one frame period (a later frame number cuts it short): the
            // encoders leave the length out, and the container would then give the last frame
            // none, so that the movie ended a frame early.
            if (packet_->duration <= 0)
                packet_->duration = 1;
            av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            const int written = av_interleaved_write_frame(container_, packet_);
            if (written < 0)
                return movieFailure("write", written);
        }
    }

    MovieFormat format_{};
    AVFormatContext* container_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVStream* stream_ = nullptr;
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
    // FFmpeg writes its encoders' statistics to standard error by default; only its errors
    // matter to the program.
    av_log_set_level(AV_LOG_ERROR);
    auto file = std::make_unique<MovieFileFfmpeg>();
    if (Result<void> opened = file->open(path, format); !opened)
        return fail(opened.error());
    return std::unique_ptr<MovieFile>(std::move(file));
}

}  // namespace korvane::platform
