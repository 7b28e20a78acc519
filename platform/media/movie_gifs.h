#pragma once

// MovieGifs: turns the first minute of a movie into a looping animated GIF. A port: FFmpeg
// reading and giflib writing on Linux (linux/media/movie_gifs_ffmpeg.h), a text file standing in
// for the GIF in the sim (sim/movie_gifs_sim.h).
//
// The GIF shows the first 60 seconds of the movie at 10 frames a second: round(length * 10)
// frames (halves away from zero), at least 1 and so at most 600. Frame i shows the last video
// frame presented at or before i / 10 seconds, the first video frame for the times before it
// (platform/media/gif_frame_schedule.h). Every frame lasts 0.1 seconds and the GIF repeats for
// ever. Frames are the movie's picture scaled down to fit 800 by 800 pixels, never up (each side
// rounded, at least 1).
//
// Any thread: each call blocks until it is done, so callers run it off the main thread.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace korvane::platform {

// Error codes of makeGIF besides a platform reading error ("movie").
// Nothing to read: the movie is missing or unreadable, holds no video or lasts no time.
inline constexpr std::string_view kGifNoImage = "no-image";
// The GIF cannot be written, or the movie gave no picture to put in it.
inline constexpr std::string_view kGifEncoding = "encoding";

inline constexpr int kGifLargestSide = 800;

class MovieGifs {
public:
    virtual ~MovieGifs() = default;

    // Writes the GIF of `movie` at `gif`, replacing a file there. The GIF is written beside
    // `gif` under a temporary name and renamed into place once complete, so a failure leaves
    // no partial GIF (and an existing one as it was).
    virtual Result<void> makeGIF(const std::filesystem::path& movie,
                                 const std::filesystem::path& gif) = 0;
};

}  // namespace korvane::platform
