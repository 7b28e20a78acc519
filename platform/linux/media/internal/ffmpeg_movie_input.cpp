#include "platform/linux/media/internal/ffmpeg_movie_input.h"

extern "C" {
#include <libavutil/log.h>
}

#include <unistd.h>

#include <atomic>
#include <system_error>

#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform::ffmpeg {

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

Unexpected<Error> failure(const std::string& step, int code) {
    return fail("movie", step + ": " + errorText(code));
}

std::string fileUrl(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return "file:" + (error ? path : absolute).string();
}

std::filesystem::path temporaryBeside(const std::filesystem::path& destination,
                                      const std::string& suffix) {
    static std::atomic<unsigned> made{0};
    return destination.parent_path() /
           ("." + destination.filename().string() + "." + std::to_string(getpid()) + "-" +
            std::to_string(made.fetch_add(1)) + suffix);
}

namespace {

bool describesItsStreams(const AVFormatContext& input) {
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVCodecParameters& codec = *input.streams[i]->codecpar;
        if (codec.codec_id == AV_CODEC_ID_NONE)
            return false;
        if (codec.codec_type == AVMEDIA_TYPE_VIDEO && (codec.width <= 0 || codec.height <= 0))
            return false;
        if (codec.codec_type == AVMEDIA_TYPE_AUDIO &&
            (codec.sample_rate <= 0 || codec.ch_layout.nb_channels <= 0))
            return false;
    }
    return true;
}

}  // namespace

Result<MovieInput> openMovie(const std::filesystem::path& path) {
    if (!ffmpegOpen())
        return fail("movie", "movies cannot be read: FFmpeg could not be loaded");
    // As the writer: only errors reach standard error.
    av_log_set_level(AV_LOG_ERROR);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const std::string url = fileUrl(path);
    const int code = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    const std::string name = path.filename().string();
    if (code < 0)
        return failure("open " + name, code);
    MovieInput input(raw);
    // An MP4 or QuickTime header already describes its streams; decoding the first frames to
    // find what it leaves out (which opens a decoder per stream) is needed only when it does.
    if (!describesItsStreams(*raw)) {
        const int found = avformat_find_stream_info(raw, nullptr);
        if (found < 0)
            return failure("read " + name, found);
    }
    return input;
}

std::int64_t durationOf(const AVFormatContext& input) {
    return input.duration == AV_NOPTS_VALUE || input.duration < 0 ? 0 : input.duration;
}

const AVStream* firstVideoStream(const AVFormatContext& input) {
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream& stream = *input.streams[i];
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) == 0)
            return &stream;
    }
    return nullptr;
}

Decoder openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (codec == nullptr)
        return nullptr;
    Decoder decoder(avcodec_alloc_context3(codec));
    if (decoder == nullptr || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
        return nullptr;
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

}  // namespace korvane::platform::ffmpeg
