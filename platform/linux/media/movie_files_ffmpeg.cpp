#include "platform/linux/media/movie_files_ffmpeg.h"

#include "platform/linux/media/internal/ffmpeg_movie_input.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

namespace korvane::platform {

namespace {

using ffmpeg::durationOf;
using ffmpeg::fileUrl;
using ffmpeg::firstVideoStream;
using ffmpeg::FrameFree;
using ffmpeg::MovieInput;
using ffmpeg::openMovie;
using ffmpeg::PacketFree;
using ffmpeg::ScalerFree;

Unexpected<Error> joinFailure(const std::string& step, int code) {
    return ffmpeg::failure(step, code);
}

// Where a segment's pictures start and how long they last, in AV_TIME_BASE units: its sound may
// begin earlier (the encoder's priming) and end later (the padding of its last packet).
std::int64_t segmentStart(const AVFormatContext& segment) {
    const AVStream* video = firstVideoStream(segment);
    if (video != nullptr && video->start_time != AV_NOPTS_VALUE)
        return av_rescale_q(video->start_time, video->time_base, AV_TIME_BASE_Q);
    return segment.start_time == AV_NOPTS_VALUE ? 0 : segment.start_time;
}

std::int64_t segmentLength(const AVFormatContext& segment) {
    const AVStream* video = firstVideoStream(segment);
    if (video != nullptr && video->duration != AV_NOPTS_VALUE && video->duration > 0)
        return av_rescale_q(video->duration, video->time_base, AV_TIME_BASE_Q);
    return durationOf(segment);
}

// Writes the copied packets into a file beside the destination, removed again unless
// finished.
class JoinedMovie {
public:
    explicit JoinedMovie(std::filesystem::path path) : path_(std::move(path)) {}
    ~JoinedMovie() {
        if (output_ != nullptr) {
            if (output_->pb != nullptr)
                avio_closep(&output_->pb);
            avformat_free_context(output_);
        }
        if (!kept_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }

    Result<void> open(const AVFormatContext& first, MovieFormat::Codec codec) {
        const bool h264 = codec == MovieFormat::Codec::h264;
        int code = avformat_alloc_output_context2(&output_, nullptr, h264 ? "mp4" : "mov", nullptr);
        if (code < 0)
            return joinFailure("container", code);
        for (unsigned i = 0; i < first.nb_streams; ++i) {
            const AVStream* from = first.streams[i];
            AVStream* to = avformat_new_stream(output_, nullptr);
            if (to == nullptr)
                return fail("movie", "no stream");
            code = avcodec_parameters_copy(to->codecpar, from->codecpar);
            if (code < 0)
                return joinFailure("stream", code);
            // The muxer picks each tag for its container, except HEVC in a QuickTime movie,
            // tagged "hvc1" as players outside FFmpeg expect.
            to->codecpar->codec_tag = 0;
            if (!h264 && to->codecpar->codec_id == AV_CODEC_ID_HEVC)
                to->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
            to->time_base = from->time_base;
            to->disposition = from->disposition;
            av_dict_copy(&to->metadata, from->metadata, 0);
            // The display matrix (how the picture is turned) travels as stream side data.
            for (int s = 0; s < from->nb_side_data; ++s) {
                const AVPacketSideData& data = from->side_data[s];
                std::uint8_t* copy = av_stream_new_side_data(to, data.type, data.size);
                if (copy == nullptr)
                    return fail("movie", "no memory for stream data");
                std::memcpy(copy, data.data, data.size);
            }
        }
        lastDts_.assign(first.nb_streams, AV_NOPTS_VALUE);
        soundEnd_.assign(first.nb_streams, AV_NOPTS_VALUE);
        code = avio_open(&output_->pb, fileUrl(path_).c_str(), AVIO_FLAG_WRITE);
        if (code < 0)
            return joinFailure("write " + path_.filename().string(), code);
        code = avformat_write_header(output_, nullptr);
        if (code < 0)
            return joinFailure("header", code);
        return {};
    }

    // Copies every packet of `segment`, its first picture placed `offset` (AV_TIME_BASE units)
    // into the movie. Sound is kept one packet after the other as players play it: the encoder's
    // priming before a later segment's first picture is left out (only the movie's start hides
    // it), and a packet that would overlap the sound before it follows it instead, or is left out
    // once that would put it more than half a packet late, so the sound never slips further from
    // the pictures than that.
    Result<void> append(AVFormatContext& segment, std::int64_t offset) {
        if (segment.nb_streams != output_->nb_streams)
            return fail("movie", "the segments hold different streams");
        for (unsigned i = 0; i < segment.nb_streams; ++i) {
            const AVCodecParameters* from = segment.streams[i]->codecpar;
            const AVCodecParameters* to = output_->streams[i]->codecpar;
            if (from->codec_type != to->codec_type || from->codec_id != to->codec_id ||
                from->width != to->width || from->height != to->height)
                return fail("movie", "the segments hold different streams");
        }
        const bool later = appended_++ > 0;
        const std::int64_t start = segmentStart(segment);
        const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        while (true) {
            int code = av_read_frame(&segment, packet.get());
            if (code == AVERROR_EOF)
                return {};
            if (code < 0)
                return joinFailure("read", code);
            const int index = packet->stream_index;
            const AVStream* from = segment.streams[index];
            AVStream* to = output_->streams[index];
            const bool sound = from->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
            const std::int64_t zero = av_rescale_q(start, AV_TIME_BASE_Q, from->time_base);
            if (sound && later && packet->pts != AV_NOPTS_VALUE &&
                packet->pts + packet->duration <= zero) {
                av_packet_unref(packet.get());
                continue;
            }
            const std::int64_t shift = av_rescale_q(offset, AV_TIME_BASE_Q, from->time_base) - zero;
            if (packet->pts != AV_NOPTS_VALUE)
                packet->pts += shift;
            if (packet->dts != AV_NOPTS_VALUE)
                packet->dts += shift;
            av_packet_rescale_ts(packet.get(), from->time_base, to->time_base);
            std::int64_t& soundEnd = soundEnd_[static_cast<std::size_t>(index)];
            if (sound && packet->pts != AV_NOPTS_VALUE) {
                if (soundEnd != AV_NOPTS_VALUE && packet->pts < soundEnd) {
                    if (2 * (soundEnd - packet->pts) > packet->duration) {
                        av_packet_unref(packet.get());
                        continue;
                    }
                    packet->pts = packet->dts = soundEnd;
                }
                soundEnd = packet->pts + packet->duration;
            }
            // The muxer needs decoding times that grow; where rounding at a seam would repeat
            // one, the packet moves up by a tick.
            std::int64_t& last = lastDts_[static_cast<std::size_t>(index)];
            if (packet->dts != AV_NOPTS_VALUE) {
                if (last != AV_NOPTS_VALUE && packet->dts <= last) {
                    packet->dts = last + 1;
                    if (packet->pts != AV_NOPTS_VALUE && packet->pts < packet->dts)
                        packet->pts = packet->dts;
                }
                last = packet->dts;
            }
            packet->pos = -1;
            code = av_interleaved_write_frame(output_, packet.get());
            if (code < 0)
                return joinFailure("write", code);
        }
    }

    Result<void> finish(const std::filesystem::path& destination) {
        int code = av_write_trailer(output_);
        if (code < 0)
            return joinFailure("trailer", code);
        code = avio_closep(&output_->pb);
        if (code < 0)
            return joinFailure("close", code);
        std::error_code error;
        std::filesystem::rename(path_, destination, error);
        if (error)
            return fail("movie", "move into place: " + error.message());
        kept_ = true;
        return {};
    }

private:
    std::filesystem::path path_;
    AVFormatContext* output_ = nullptr;
    std::vector<std::int64_t> lastDts_;
    // Per stream, where the sound written so far ends (output time base).
    std::vector<std::int64_t> soundEnd_;
    int appended_ = 0;
    bool kept_ = false;
};

// The decoded frame shown at `target` (the stream's time base): the last one that starts at or
// before it, or the first one when all start later.
std::unique_ptr<AVFrame, FrameFree> frameAt(AVFormatContext& input, const AVStream& stream,
                                            std::int64_t target) {
    const ffmpeg::Decoder decoder = ffmpeg::openDecoder(stream);
    if (decoder == nullptr)
        return nullptr;
    // A failed seek leaves the reading at the start, from where decoding also gets there.
    av_seek_frame(&input, stream.index, target, AVSEEK_FLAG_BACKWARD);

    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> decoded(av_frame_alloc());
    std::unique_ptr<AVFrame, FrameFree> shown(av_frame_alloc());
    bool haveShown = false;
    // Takes what the decoder has; true once a frame past the target settles the choice.
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), decoded.get()) == 0) {
            const std::int64_t at = decoded->best_effort_timestamp;
            const bool after = at != AV_NOPTS_VALUE && at > target;
            if (after && haveShown)
                return true;
            av_frame_unref(shown.get());
            av_frame_move_ref(shown.get(), decoded.get());
            haveShown = true;
            if (after)
                return true;
        }
        return false;
    };
    bool settled = false;
    while (!settled && av_read_frame(&input, packet.get()) >= 0) {
        if (packet->stream_index == stream.index)
            avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        settled = receive();
    }
    if (!settled) {
        avcodec_send_packet(decoder.get(), nullptr);
        receive();
    }
    return haveShown ? std::move(shown) : nullptr;
}

// Clockwise quarter turns the display matrix asks for (0 to 3).
int quarterTurns(const AVStream& stream) {
    std::size_t size = 0;
    const std::uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix == nullptr || size < 9 * sizeof(std::int32_t))
        return 0;
    // The matrix states its turn counterclockwise.
    const double clockwise =
        -av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    if (std::isnan(clockwise))
        return 0;
    const long quarters = std::lround(clockwise / 90.0);
    return static_cast<int>(((quarters % 4) + 4) % 4);
}

OpaquePixels turnedPixels(const std::uint8_t* pixels, int width, int height, int stride,
                          int turns) {
    const bool sideways = turns % 2 == 1;
    OpaquePixels out;
    out.size = sideways ? PictureSize{height, width} : PictureSize{width, height};
    out.bytesPerRow = out.size.width * 4;
    out.bytes.resize(static_cast<std::size_t>(out.bytesPerRow) * out.size.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int toX = x, toY = y;
            if (turns == 1) {
                toX = height - 1 - y;
                toY = x;
            } else if (turns == 2) {
                toX = width - 1 - x;
                toY = height - 1 - y;
            } else if (turns == 3) {
                toX = y;
                toY = width - 1 - x;
            }
            std::memcpy(&out.bytes[static_cast<std::size_t>(toY) * out.bytesPerRow + toX * 4],
                        pixels + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
        }
    return out;
}

}  // namespace

Result<void> MovieFilesFfmpeg::join(const std::vector<std::filesystem::path>& segments,
                                    const std::filesystem::path& destination,
                                    MovieFormat::Codec codec) {
    // Every segment is opened and measured before anything is written.
    std::vector<MovieInput> parts;
    std::vector<std::int64_t> durations;
    for (const std::filesystem::path& segment : segments) {
        Result<MovieInput> input = openMovie(segment);
        if (!input)
            return fail(input.error());
        const std::int64_t duration = segmentLength(**input);
        if (duration <= 0)
            continue;
        parts.push_back(std::move(*input));
        durations.push_back(duration);
    }
    if (parts.empty())
        return fail("movie", "the segments hold nothing to play");

    JoinedMovie joined(ffmpeg::temporaryBeside(destination, ".joining"));
    if (Result<void> opened = joined.open(*parts.front(), codec); !opened)
        return opened;
    std::int64_t offset = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (Result<void> appended = joined.append(*parts[i], offset); !appended)
            return appended;
        offset += durations[i];
    }
    return joined.finish(destination);
}

MovieMetrics MovieFilesFfmpeg::metrics(const std::filesystem::path& movie) {
    MovieMetrics metrics;
    const Result<MovieInput> input = openMovie(movie);
    if (!input)
        return metrics;
    const double seconds = static_cast<double>(durationOf(**input)) / AV_TIME_BASE;
    if (std::isfinite(seconds))
        metrics.duration = seconds;
    if (const AVStream* video = firstVideoStream(**input); video != nullptr) {
        metrics.pixelWidth = std::max(0, video->codecpar->width);
        metrics.pixelHeight = std::max(0, video->codecpar->height);
    }
    return metrics;
}

std::optional<OpaquePixels> MovieFilesFfmpeg::posterFrame(const std::filesystem::path& movie,
                                                          int maxSize) {
    if (maxSize <= 0)
        return std::nullopt;
    Result<MovieInput> input = openMovie(movie);
    if (!input)
        return std::nullopt;
    const AVStream* stream = firstVideoStream(**input);
    if (stream == nullptr)
        return std::nullopt;
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const std::int64_t target = start + av_rescale_q(1, AVRational{1, 10}, stream->time_base);
    const std::unique_ptr<AVFrame, FrameFree> frame = frameAt(**input, *stream, target);
    if (frame == nullptr || frame->width <= 0 || frame->height <= 0 ||
        !withinPixelCap({frame->width, frame->height}))
        return std::nullopt;

    const int turns = quarterTurns(*stream);
    const bool sideways = turns % 2 == 1;
    const PictureSize shown = sideways ? PictureSize{frame->height, frame->width}
                                       : PictureSize{frame->width, frame->height};
    const PictureSize fitted = scaledDownSize(shown, maxSize);
    const int width = sideways ? fitted.height : fitted.width;
    const int height = sideways ? fitted.width : fitted.height;
    const std::unique_ptr<SwsContext, ScalerFree> scaler(
        sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                       width, height, AV_PIX_FMT_BGR0, SWS_AREA, nullptr, nullptr, nullptr));
    if (scaler == nullptr)
        return std::nullopt;
    // swscale's vector code writes whole blocks, past the end of a row of a width it does not
    // divide: the picture it scales into is FFmpeg's own, with aligned rows and padding.
    const std::unique_ptr<AVFrame, FrameFree> scaled(av_frame_alloc());
    if (scaled == nullptr)
        return std::nullopt;
    scaled->format = AV_PIX_FMT_BGR0;
    scaled->width = width;
    scaled->height = height;
    if (av_frame_get_buffer(scaled.get(), 0) < 0)
        return std::nullopt;
    if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, scaled->data,
                  scaled->linesize) != height)
        return std::nullopt;
    return turnedPixels(scaled->data[0], width, height, scaled->linesize[0], turns);
}

}  // namespace korvane::platform
