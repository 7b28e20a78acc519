#pragma once

// MovieWriter over FFmpeg: libx264 into an MP4 file, or libx265 into a QuickTime movie whose
// HEVC track is tagged "hvc1" (the tag players outside FFmpeg look for); BGRX frames become
// yuv420p through libswscale; the sound track is FFmpeg's native AAC encoder, held back until the
// pictures reach it so that it never runs past them. The file is opened by path alone (never
// through FFmpeg's protocols, whatever the name holds). x264 and x265 are GPL.

#include "platform/media/movie_writer.h"

namespace korvane::platform {

class MovieWriterFfmpeg final : public MovieWriter {
public:
    Result<std::unique_ptr<MovieFile>> open(const std::filesystem::path& path,
                                            const MovieFormat& format) override;
};

}  // namespace korvane::platform
