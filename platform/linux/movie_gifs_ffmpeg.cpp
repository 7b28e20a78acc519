#include "platform/linux/movie_gifs_ffmpeg.h"

#include "platform/gif_frame_schedule.h"
#include "platform/linux/internal/ffmpeg_movie_input.h"
#include "platform/picture_codec.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <memory>
#include <string>
#include <system_error>

namespace korvane::platform {

namespace {

using ffmpeg::FrameFree;
using ffmpeg::PacketFree;
using ffmpeg::ScalerFree;
using GifFrame = std::unique_ptr<AVFrame, FrameFree>;

// GIF delays count hundredths of a second.
constexpr AVRational kGifTimeBase{1, 100};
constexpr std::int64_t kGifFrameTicks = 100 / kGifFramesPerSecond;

Unexpected<Error> noImage(const std::string& why) {
    return fail(std::string(kGifNoImage), why);
}

Unexpected<Error> encodingFailure(const std::string& why) {
    return fail(std::string(kGifEncoding), why);
}

Unexpected<Error> encodingFailure(const std::string& step, int code) {
    return encodingFailure(step + ": " + ffmpeg::errorText(code));
}

// The GIF being written under a temporary name beside its place, removed again unless finished.
class GifWriting {
public:
    GifWriting(std::filesystem::path path, PictureSize size)
        : path_(std::move(path)), size_(size) {}
    ~GifWriting() {
        if (output_ != nullptr) {
            if (output_->pb != nullptr)
                avio_closep(&output_->pb);
            avformat_free_context(output_);
        }
        avcodec_free_context(&encoder_);
        if (!kept_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    GifWriting(const GifWriting&) = delete;
    GifWriting& operator=(const GifWriting&) = delete;

    Result<void> open() {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
        if (codec == nullptr)
            return encodingFailure("no GIF encoder");
        encoder_ = avcodec_alloc_context3(codec);
        if (encoder_ == nullptr)
            return encodingFailure("no memory for the encoder");
        encoder_->width = size_.width;
        encoder_->height = size_.height;
        encoder_->pix_fmt = AV_PIX_FMT_BGR8;
        encoder_->time_base = kGifTimeBase;
        int code = avcodec_open2(encoder_, codec, nullptr);
        if (code < 0)
            return encodingFailure("encoder", code);
        code = avformat_alloc_output_context2(&output_, nullptr, "gif", nullptr);
        if (code < 0)
            return encodingFailure("container", code);
        stream_ = avformat_new_stream(output_, nullptr);
        if (stream_ == nullptr)
            return encodingFailure("no stream");
        code = avcodec_parameters_from_context(stream_->codecpar, encoder_);
        if (code < 0)
            return encodingFailure("stream", code);
        stream_->time_base = kGifTimeBase;
        code = avio_open(&output_->pb, ffmpeg::fileUrl(path_).c_str(), AVIO_FLAG_WRITE);
        if (code < 0)
            return encodingFailure("write " + path_.filename().string(), code);
        AVDictionary* options = nullptr;
        // Repeat for ever; the last frame lasts as long as the others.
        av_dict_set(&options, "loop", "0", 0);
        av_dict_set_int(&options, "final_delay", kGifFrameTicks, 0);
        code = avformat_write_header(output_, &options);
        av_dict_free(&options);
        if (code < 0)
            return encodingFailure("header", code);
        packet_.reset(av_packet_alloc());
        if (packet_ == nullptr)
            return encodingFailure("no memory for a packet");
        return {};
    }

    // Adds `picture` (BGR8 of the GIF's size) as the next `times` frames.
    Result<void> add(AVFrame& picture, int times) {
        for (int i = 0; i < times; ++i) {
            picture.pts = frames_ * kGifFrameTicks;
            const int code = avcodec_send_frame(encoder_, &picture);
            if (code < 0)
                return encodingFailure("encode", code);
            ++frames_;
            if (Result<void> drained = drain(); !drained)
                return drained;
        }
        return {};
    }

    Result<void> finish(const std::filesystem::path& destination) {
        int code = avcodec_send_frame(encoder_, nullptr);
        if (code < 0)
            return encodingFailure("encode", code);
        if (Result<void> drained = drain(); !drained)
            return drained;
        code = av_write_trailer(output_);
        if (code < 0)
            return encodingFailure("trailer", code);
        code = avio_closep(&output_->pb);
        if (code < 0)
            return encodingFailure("close", code);
        std::error_code error;
        std::filesystem::rename(path_, destination, error);
        if (error)
            return encodingFailure("move into place: " + error.message());
        kept_ = true;
        return {};
    }

private:
    Result<void> drain() {
        while (true) {
            int code = avcodec_receive_packet(encoder_, packet_.get());
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return {};
            if (code < 0)
                return encodingFailure("encode", code);
            packet_->stream_index = stream_->index;
            packet_->duration = kGifFrameTicks;
            av_packet_rescale_ts(packet_.get(), kGifTimeBase, stream_->time_base);
            code = av_interleaved_write_frame(output_, packet_.get());
            if (code < 0)
                return encodingFailure("write", code);
        }
    }

    std::filesystem::path path_;
    PictureSize size_;
    AVCodecContext* encoder_ = nullptr;
    AVFormatContext* output_ = nullptr;
    AVStream* stream_ = nullptr;
    std::unique_ptr<AVPacket, PacketFree> packet_;
    std::int64_t frames_ = 0;
    bool kept_ = false;
};

// Turns decoded video frames into GIF pictures: scaled to the GIF's size as BGRA, then
// dithered into the BGR8 palette.
class GifPictures {
public:
    explicit GifPictures(PictureSize size) : size_(size) {}

    // The GIF picture of `frame`; none when it cannot be made.
    GifFrame convert(const AVFrame& frame) {
        scaler_.reset(sws_getCachedContext(
            scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            size_.width, size_.height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (scaler_ == nullptr)
            return nullptr;
        if (quantiser_ == nullptr) {
            quantiser_.reset(sws_alloc_context());
            if (quantiser_ == nullptr)
                return nullptr;
            av_opt_set_int(quantiser_.get(), "srcw", size_.width, 0);
            av_opt_set_int(quantiser_.get(), "srch", size_.height, 0);
            av_opt_set_int(quantiser_.get(), "src_format", AV_PIX_FMT_BGRA, 0);
            av_opt_set_int(quantiser_.get(), "dstw", size_.width, 0);
            av_opt_set_int(quantiser_.get(), "dsth", size_.height, 0);
            av_opt_set_int(quantiser_.get(), "dst_format", AV_PIX_FMT_BGR8, 0);
            av_opt_set_int(quantiser_.get(), "sws_flags", SWS_POINT, 0);
            // Error diffusion keeps flat colours close to the original on average.
            av_opt_set(quantiser_.get(), "sws_dither", "ed", 0);
            if (sws_init_context(quantiser_.get(), nullptr, nullptr) < 0) {
                quantiser_.reset();
                return nullptr;
            }
        }
        GifFrame bgra = frameOf(AV_PIX_FMT_BGRA);
        GifFrame paletted = frameOf(AV_PIX_FMT_BGR8);
        if (bgra == nullptr || paletted == nullptr)
            return nullptr;
        if (sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, bgra->data,
                      bgra->linesize) != size_.height)
            return nullptr;
        if (sws_scale(quantiser_.get(), bgra->data, bgra->linesize, 0, size_.height, paletted->data,
                      paletted->linesize) != size_.height)
            return nullptr;
        return paletted;
    }

private:
    GifFrame frameOf(AVPixelFormat format) const {
        GifFrame frame(av_frame_alloc());
        if (frame == nullptr)
            return nullptr;
        frame->format = format;
        frame->width = size_.width;
        frame->height = size_.height;
        if (av_frame_get_buffer(frame.get(), 0) < 0)
            return nullptr;
        return frame;
    }

    PictureSize size_;
    std::unique_ptr<SwsContext, ScalerFree> scaler_;
    std::unique_ptr<SwsContext, ScalerFree> quantiser_;
};

// A decoded frame's presentation time in seconds; none when it has none.
std::optional<double> presentedAt(const AVFrame& frame, AVRational timeBase) {
    const std::int64_t at = frame.best_effort_timestamp;
    if (at == AV_NOPTS_VALUE || timeBase.den == 0)
        return std::nullopt;
    return static_cast<double>(at) * timeBase.num / timeBase.den;
}

}  // namespace

Result<void> MovieGifsFfmpeg::makeGIF(const std::filesystem::path& movie,
                                      const std::filesystem::path& gif) {
    Result<ffmpeg::MovieInput> opened = ffmpeg::openMovie(movie);
    if (!opened)
        return noImage(opened.error().message);
    AVFormatContext& input = **opened;
    const double length = static_cast<double>(ffmpeg::durationOf(input)) / AV_TIME_BASE;
    if (!(length > 0))
        return noImage("the movie lasts no time");
    const AVStream* stream = ffmpeg::firstVideoStream(input);
    if (stream == nullptr || stream->codecpar->width <= 0 || stream->codecpar->height <= 0 ||
        !withinPixelCap({stream->codecpar->width, stream->codecpar->height}))
        return noImage("the movie holds no video");
    const ffmpeg::Decoder decoder = ffmpeg::openDecoder(*stream);
    if (decoder == nullptr)
        return noImage("the movie's video cannot be decoded");

    const PictureSize size =
        scaledDownSize({stream->codecpar->width, stream->codecpar->height}, kGifLargestSide);
    GifWriting writing(ffmpeg::temporaryBeside(gif, ".gif-writing"), size);
    if (Result<void> ready = writing.open(); !ready)
        return ready;
    GifPictures pictures(size);
    GifFrameSchedule schedule(gifFrameCount(length));
    GifFrame held(av_frame_alloc());
    GifFrame decoded(av_frame_alloc());
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    if (held == nullptr || decoded == nullptr || packet == nullptr)
        return encodingFailure("no memory for frames");
    // The held frame's GIF picture, made the first time the held frame is written.
    GifFrame picture;
    const auto writeHeld = [&](int times) -> Result<void> {
        if (times <= 0)
            return {};
        if (picture == nullptr)
            picture = pictures.convert(*held);
        if (picture == nullptr)
            return encodingFailure("a frame cannot be converted");
        return writing.add(*picture, times);
    };
    // Takes every frame the decoder has ready, in presentation order.
    const auto receive = [&]() -> Result<void> {
        while (!schedule.complete() && avcodec_receive_frame(decoder.get(), decoded.get()) == 0) {
            const std::optional<double> seconds = presentedAt(*decoded, stream->time_base);
            if (!seconds) {
                av_frame_unref(decoded.get());
                continue;
            }
            if (Result<void> written = writeHeld(schedule.arrive(*seconds)); !written)
                return written;
            av_frame_unref(held.get());
            av_frame_move_ref(held.get(), decoded.get());
            picture.reset();
        }
        return {};
    };

    while (!schedule.complete()) {
        const int code = av_read_frame(&input, packet.get());
        if (code == AVERROR_EOF)
            break;
        if (code < 0)
            return ffmpeg::failure("read " + movie.filename().string(), code);
        const bool ours = packet->stream_index == stream->index;
        const int sent = ours ? avcodec_send_packet(decoder.get(), packet.get()) : 0;
        av_packet_unref(packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return ffmpeg::failure("decode " + movie.filename().string(), sent);
        if (Result<void> taken = receive(); !taken)
            return taken;
    }
    if (!schedule.complete()) {
        avcodec_send_packet(decoder.get(), nullptr);
        if (Result<void> taken = receive(); !taken)
            return taken;
    }
    if (Result<void> written = writeHeld(schedule.end()); !written)
        return written;
    if (!schedule.complete())
        return encodingFailure("the movie gave no picture");
    return writing.finish(gif);
}

}  // namespace korvane::platform
