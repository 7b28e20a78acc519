#pragma once

// MovieFiles over FFmpeg: joins by copying every stream's packets into a new MP4 or QuickTime
// file (libavformat, never an encoder), measures from the container, and decodes the poster
// with libavcodec, turned by the stream's display matrix and scaled by libswscale. Only the
// QuickTime/MPEG-4 demuxer and the file protocol are allowed on the files read, whatever their
// names or bytes hold. Stateless: safe from any thread.

#include "platform/media/movie_files.h"

namespace korvane::platform {

class MovieFilesFfmpeg final : public MovieFiles {
public:
    Result<void> join(const std::vector<std::filesystem::path>& segments,
                      const std::filesystem::path& destination, MovieFormat::Codec codec) override;
    MovieMetrics metrics(const std::filesystem::path& movie) override;
    std::optional<OpaquePixels> posterFrame(const std::filesystem::path& movie,
                                            int maxSize) override;
};

}  // namespace korvane::platform
