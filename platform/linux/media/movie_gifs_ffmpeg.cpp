#include "platform/linux/media/movie_gifs_ffmpeg.h"

#include <gif_lib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/linux/loaders/stack_libraries.h"
#include "platform/linux/media/internal/ffmpeg_movie_input.h"
#include "platform/media/gif_frame_schedule.h"
#include "platform/media/picture_codec.h"

namespace korvane::platform {

namespace {

using ffmpeg::FrameFree;
using ffmpeg::PacketFree;
using ffmpeg::ScalerFree;
using GifFrame = std::unique_ptr<AVFrame, FrameFree>;

// GIF delays count hundredths of a second.
constexpr int kGifFrameTicks = 100 / kGifFramesPerSecond;
// Every frame carries its own full colour map.
constexpr int kGifColours = 256;

Unexpected<Error> noImage(const std::string& why) {
    return fail(std::string(kGifNoImage), why);
}

Unexpected<Error> encodingFailure(const std::string& why) {
    return fail(std::string(kGifEncoding), why);
}

Unexpected<Error> gifFailure(const std::string& step, int code) {
    const char* text = GifErrorString(code);
    return encodingFailure(step + ": " +
                           (text != nullptr ? text : "giflib error " + std::to_string(code)));
}

// One GIF image: a palette index per pixel, row after row, and the palette.
struct GifPicture {
    std::vector<GifPixelType> indices;
    std::array<GifColorType, kGifColours> colours{};
};

// The GIF being written by giflib into a temporary file beside its place, removed again unless
// finished.
class GifWriting {
public:
    GifWriting(std::filesystem::path path, PictureSize size)
        : path_(std::move(path)), size_(size) {}
    ~GifWriting() {
        if (gif_ != nullptr) {
            int ignored = 0;
            EGifCloseFile(gif_, &ignored);
        }
        if (file_ != nullptr)
            std::fclose(file_);
        if (!kept_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    GifWriting(const GifWriting&) = delete;
    GifWriting& operator=(const GifWriting&) = delete;

    Result<void> open() {
        if (!gifOpen())
            return encodingFailure("GIFs cannot be written: giflib could not be loaded");
        // "e": the descriptor is not inherited by programs started meanwhile.
        file_ = std::fopen(path_.c_str(), "wbe");
        if (file_ == nullptr)
            return encodingFailure("write " + path_.filename().string() + ": " +
                                   std::generic_category().message(errno));
        int error = 0;
        gif_ = EGifOpen(this, &GifWriting::writeOut, &error);
        if (gif_ == nullptr)
            return gifFailure("giflib", error);
        EGifSetGifVersion(gif_, true);
        if (EGifPutScreenDesc(gif_, size_.width, size_.height, 8, 0, nullptr) == GIF_ERROR)
            return gifFailure("header", gif_->Error);
        // Repeat for ever: the NETSCAPE2.0 block's loop count 0.
        static constexpr char kApplication[] = "NETSCAPE2.0";
        static constexpr GifByteType kLoopForEver[] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif_, sizeof kApplication - 1, kApplication) == GIF_ERROR ||
            EGifPutExtensionBlock(gif_, sizeof kLoopForEver, kLoopForEver) == GIF_ERROR ||
            EGifPutExtensionTrailer(gif_) == GIF_ERROR)
            return gifFailure("loop count", gif_->Error);
        return {};
    }

    // Adds `picture` (of the GIF's size) as the next `times` frames, each lasting a tenth of a
    // second.
    Result<void> add(GifPicture& picture, int times) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, kGifFrameTicks, NO_TRANSPARENT_COLOR};
        GifByteType controlBytes[4];
        const std::size_t controlSize = EGifGCBToExtension(&control, controlBytes);
        const ColorMapObject palette{kGifColours, 8, false, picture.colours.data()};
        for (int i = 0; i < times; ++i) {
            if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlSize),
                                 controlBytes) == GIF_ERROR)
                return gifFailure("frame delay", gif_->Error);
            if (EGifPutImageDesc(gif_, 0, 0, size_.width, size_.height, false, &palette) ==
                GIF_ERROR)
                return gifFailure("frame", gif_->Error);
            for (int y = 0; y < size_.height; ++y) {
                GifPixelType* row =
                    picture.indices.data() + static_cast<std::size_t>(y) * size_.width;
                if (EGifPutLine(gif_, row, size_.width) == GIF_ERROR)
                    return gifFailure("frame", gif_->Error);
            }
            if (writeFailed_)
                return writeFailure();
        }
        return {};
    }

    Result<void> finish(const std::filesystem::path& destination) {
        int error = 0;
        if (EGifCloseFile(std::exchange(gif_, nullptr), &error) == GIF_ERROR)
            return gifFailure("trailer", error);
        // giflib writes the trailer without looking at the result: the file's own state tells.
        const bool flushed = !writeFailed_ && std::fflush(file_) == 0 && std::ferror(file_) == 0;
        const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
        if (!flushed || !closed)
            return writeFailure();
        std::error_code moved;
        std::filesystem::rename(path_, destination, moved);
        if (moved)
            return encodingFailure("move into place: " + moved.message());
        kept_ = true;
        return {};
    }

private:
    static int writeOut(GifFileType* gif, const GifByteType* bytes, int count) {
        auto* self = static_cast<GifWriting*>(gif->UserData);
        const std::size_t written =
            std::fwrite(bytes, 1, static_cast<std::size_t>(count), self->file_);
        if (written != static_cast<std::size_t>(count))
            self->writeFailed_ = true;
        return static_cast<int>(written);
    }

    Unexpected<Error> writeFailure() const {
        return encodingFailure("write " + path_.filename().string() + " failed");
    }

    std::filesystem::path path_;
    PictureSize size_;
    std::FILE* file_ = nullptr;
    GifFileType* gif_ = nullptr;
    bool writeFailed_ = false;
    bool kept_ = false;
};

// Turns decoded video frames into GIF pictures: scaled to the GIF's size as planar RGB, then
// quantised by giflib to a palette of 256 colours made for that frame.
class GifPictures {
public:
    explicit GifPictures(PictureSize size) : size_(size) {
        const std::size_t pixels = static_cast<std::size_t>(size.width) * size.height;
        red_.resize(pixels);
        green_.resize(pixels);
        blue_.resize(pixels);
    }

    // The GIF picture of `frame`; none when it cannot be made.
    std::optional<GifPicture> convert(const AVFrame& frame) {
        scaler_.reset(sws_getCachedContext(
            scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            size_.width, size_.height, AV_PIX_FMT_GBRP, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (scaler_ == nullptr)
            return std::nullopt;
        if (planar_ == nullptr) {
            planar_.reset(av_frame_alloc());
            if (planar_ == nullptr)
                return std::nullopt;
            planar_->format = AV_PIX_FMT_GBRP;
            planar_->width = size_.width;
            planar_->height = size_.height;
            if (av_frame_get_buffer(planar_.get(), 0) < 0) {
                planar_.reset();
                return std::nullopt;
            }
        }
        if (sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planar_->data,
                      planar_->linesize) != size_.height)
            return std::nullopt;
        // GBRP's planes are green, blue, red, each row padded; giflib wants them unpadded.
        const auto gather = [&](int plane, std::vector<GifByteType>& into) {
            for (int y = 0; y < size_.height; ++y)
                std::memcpy(into.data() + static_cast<std::size_t>(y) * size_.width,
                            planar_->data[plane] +
                                static_cast<std::ptrdiff_t>(y) * planar_->linesize[plane],
                            static_cast<std::size_t>(size_.width));
        };
        gather(0, green_);
        gather(1, blue_);
        gather(2, red_);
        GifPicture picture;
        picture.indices.resize(red_.size());
        int colours = kGifColours;
        if (GifQuantizeBuffer(static_cast<unsigned>(size_.width),
                              static_cast<unsigned>(size_.height), &colours, red_.data(),
                              green_.data(), blue_.data(), picture.indices.data(),
                              picture.colours.data()) == GIF_ERROR)
            return std::nullopt;
        return picture;
    }

private:
    PictureSize size_;
    std::unique_ptr<SwsContext, ScalerFree> scaler_;
    GifFrame planar_;
    std::vector<GifByteType> red_;
    std::vector<GifByteType> green_;
    std::vector<GifByteType> blue_;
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
    std::optional<GifPicture> picture;
    const auto writeHeld = [&](int times) -> Result<void> {
        if (times <= 0)
            return {};
        if (!picture)
            picture = pictures.convert(*held);
        if (!picture)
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
