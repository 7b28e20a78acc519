#pragma once

// MovieFiles: reads and joins the movie files a screen recording leaves: joins segment files
// into one movie without re-encoding, measures a movie and takes a still picture of it for the
// island. A port: FFmpeg on Linux (linux/media/movie_files_ffmpeg.h), plain files standing in for
// movies in the sim (sim/movie_files_sim.h).
//
// Any thread: each call blocks until it is done, so callers run it off the main thread.

#include <filesystem>
#include <optional>
#include <vector>

#include "core/result.h"
#include "platform/media/movie_writer.h"
#include "platform/media/picture_codec.h"

namespace korvane::platform {

// What a movie holds, as its container tells.
struct MovieMetrics {
    // Seconds; 0 when it cannot be read or is not finite.
    double duration = 0;
    // The first video stream's size; 0 by 0 when there is none or it cannot be read.
    double pixelWidth = 0;
    double pixelHeight = 0;

    bool operator==(const MovieMetrics&) const = default;
};

class MovieFiles {
public:
    virtual ~MovieFiles() = default;

    // Writes `destination` holding `segments` one after the other, every stream copied as it is
    // (timestamps offset by the segments before; a segment of zero duration is skipped). The
    // container follows `codec`: MPEG-4 for H.264, a QuickTime movie tagged "hvc1" for HEVC.
    // Fails when a segment cannot be opened or read, or the destination cannot be written (no
    // partial destination is left then); the segments stay where they are.
    virtual Result<void> join(const std::vector<std::filesystem::path>& segments,
                              const std::filesystem::path& destination,
                              MovieFormat::Codec codec) = 0;
    // The movie's duration and video size; zeros for what cannot be read. Never fails.
    virtual MovieMetrics metrics(const std::filesystem::path& movie) = 0;
    // The picture shown 0.1 seconds into the movie, turned as the video stream asks and scaled
    // (aspect kept) to fit `maxSize` by `maxSize` pixels; none when it cannot be made.
    virtual std::optional<OpaquePixels> posterFrame(const std::filesystem::path& movie,
                                                    int maxSize) = 0;
};

}  // namespace korvane::platform
