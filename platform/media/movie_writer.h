#pragma once

// MovieWriter: writes the frames of a screen recording into one movie file: H.264 in an MP4
// file, or HEVC in a QuickTime movie tagged "hvc1", yuv420p at a constant frame rate, and, when
// the format asks for it, a sound track in AAC. A port: FFmpeg on Linux
// (linux/media/movie_writer_ffmpeg.h: libx264 and libx265, both GPL; FFmpeg's own AAC encoder), a
// recorder of what it was given in the sim (sim/movie_writer_sim.h).
//
// open() may run on any thread; a movie belongs to the one thread that writes it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "core/result.h"
#include "platform/display/screen_frames.h"

namespace korvane::platform {

// A movie's sound track: interleaved 32-bit float samples at this rate and channel count.
struct MovieSound {
    int sampleRate = 48000;
    int channels = 2;

    bool operator==(const MovieSound&) const = default;
};

struct MovieFormat {
    enum class Codec { h264, hevc };

    Codec codec = Codec::h264;
    int width = 0;   // even
    int height = 0;  // even
    int framesPerSecond = 30;
    std::optional<MovieSound> sound{};  // none: a movie of pictures only
};

class MovieFile {
public:
    virtual ~MovieFile() = default;
    // Encodes `frame` (of the format's size) as frame number `index`: frames count at the
    // format's rate from 0, and a number skipped (a frame dropped) holds the previous picture.
    // Numbers must grow. The movie lasts to the end of its last frame.
    virtual Result<void> write(const ScreenFrame& frame, std::int64_t index) = 0;
    // Adds sound: `samples` are interleaved frames of the format's sound, the first of them
    // sample number `firstSample`, counted at the sound's rate from the movie's start (the time of
    // frame 0), so sound and pictures are placed on one clock and written interleaved by time.
    // What falls before sound already given (or before 0) is dropped; a gap is filled with
    // silence; sound more than 10 seconds ahead of the pictures is dropped. Fails when the format
    // has no sound or `samples` is not whole frames.
    virtual Result<void> writeSound(std::span<const float> samples, std::int64_t firstSample) = 0;
    // Encodes what is still buffered and closes the file; a movie without frames is still a
    // valid, empty file. The sound track ends where the pictures do (the end of the last frame):
    // sound missing at the end is silence, sound beyond it is cut. Once only.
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
