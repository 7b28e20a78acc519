#pragma once

// Which video frame each frame of a movie's GIF shows (platform/media/movie_gifs.h): the GIF runs
// at 10 frames a second over the first 60 seconds, and frame i shows the last video frame presented
// at or before i / 10 seconds (the first video frame for the times before it). Plain values, any
// thread.

#include <cstddef>
#include <span>
#include <vector>

namespace korvane::platform {

inline constexpr int kGifFramesPerSecond = 10;
inline constexpr double kGifLongestSeconds = 60;

// The GIF's frame count for a movie of `seconds`: the first 60 seconds times 10, rounded (halves
// away from zero), at least 1 (so at most 600).
int gifFrameCount(double seconds);

// Hands out the GIF's frames while video frames arrive in presentation order, one held at a
// time: each call says how many GIF frames, from the next unwritten one on, the frame held
// until then fills, so a still stretch repeats one frame.
class GifFrameSchedule {
public:
    explicit GifFrameSchedule(int frameCount) : frameCount_(frameCount) {}

    // A video frame presented at `seconds` arrives and becomes the held one; returns how many
    // frames the one held before fills (0 for the first video frame).
    int arrive(double seconds);
    // No more video frames: the held frame fills every frame left (0 when none was held).
    int end();

    // Every frame is handed out: later video frames change nothing.
    bool complete() const { return written_ >= frameCount_; }
    int written() const { return written_; }

private:
    int frameCount_;
    int written_ = 0;
    bool holding_ = false;
};

// For each GIF frame in order, the index (into `presentationSeconds`, ascending) of the video
// frame it shows; fewer than `frameCount` entries only when there are no video frames.
std::vector<std::size_t> gifFrameSources(std::span<const double> presentationSeconds,
                                         int frameCount);

}  // namespace korvane::platform
