#pragma once

// MovieWriter: writes the frames of a screen recording into one movie file: H.264 in an MP4
// file, or HEVC in a QuickTime movie tagged "hvc1", yuv420p at a constant frame rate. A port:
// FFmpeg on Linux (linux/movie_writer_ffmpeg.h: libx264 and libx265, both GPL), a recorder of
// what it was given in the sim (sim/movie_writer_sim.h).
//
// open() may run on any thread; a movie belongs to the one thread that writes it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/result.h"
#include "platform/screen_frames.h"

namespace korvane::platform {

struct MovieFormat {
    enum class Codec { h264, hevc };

    Codec codec = Codec::h264;
    int width = 0;   // even
    int height = 0;  // even
    int framesPerSecond = 30;
};

class MovieFile {
public:
    virtual ~MovieFile() = default;
    // Encodes `frame` (of the format's size) as frame number `index`: frames count at the
    // format's rate from 0, and a number skipped (a frame dropped) holds the previous picture.
    // Numbers must grow.
    virtual Result<void> write(const ScreenFrame& frame, std::int64_t index) = 0;
    // Encodes what is still buffered and closes the file; a movie without frames is still a
    // valid, empty file. Once only.
    virtual Result<void> finish() = 0;
};

class MovieWriter {
public:
    virtual ~MovieWriter() = default;
    // A new movie at `path` (the extension does not choose the container: the codec does).
    virtual Result<std::unique_ptr<MovieFile>> open(const std::filesystem::path& path,
                                                    const MovieFormat& format) = 0;
};

}  // namespace korvane::platform
