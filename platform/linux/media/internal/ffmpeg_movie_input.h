#pragma once

// What the FFmpeg adapters share to read a movie safely: owners for FFmpeg's objects, its error
// texts, and opening a movie with only the QuickTime/MPEG-4 demuxer and the file protocol, so a
// file of another kind (a playlist naming other files or addresses, say) is refused rather than
// followed. Any thread.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/result.h"

namespace korvane::platform::ffmpeg {

struct InputCloser {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
using MovieInput = std::unique_ptr<AVFormatContext, InputCloser>;

struct DecoderFree {
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
using Decoder = std::unique_ptr<AVCodecContext, DecoderFree>;
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFree {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

// FFmpeg's text for an error code.
std::string errorText(int code);
// An error of code "movie" saying which step failed and why.
Unexpected<Error> failure(const std::string& step, int code);

// "file:" and the absolute path, so that a name with a colon never names another protocol.
std::string fileUrl(const std::filesystem::path& path);

// A hidden name beside `destination` that no other writer, in this process or another, uses:
// ".<name>.<pid>-<n><suffix>".
std::filesystem::path temporaryBeside(const std::filesystem::path& destination,
                                      const std::string& suffix);

// The movie at `path` opened and its streams probed; fails (code "movie") when it is missing or
// no QuickTime/MPEG-4 file.
Result<MovieInput> openMovie(const std::filesystem::path& path);

// The container's duration in AV_TIME_BASE units; 0 when unknown.
std::int64_t durationOf(const AVFormatContext& input);

// The first video stream that is no attached cover picture; none when there is none.
const AVStream* firstVideoStream(const AVFormatContext& input);

// A decoder opened for `stream` on one thread; none when FFmpeg has none for its codec.
Decoder openDecoder(const AVStream& stream);

}  // namespace korvane::platform::ffmpeg
