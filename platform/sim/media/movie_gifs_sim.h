#pragma once

// MovieGifsSim: GIFs of the sim's movies (sim/movie_files_sim.h) as text files, so that tests
// can check what an export made without an encoder. A sim GIF is a text file:
//
//   sim-gif <width>x<height>
//   <rrggbb>                  one line per frame, in order: the colour it shows
//
// The frames follow the real adapter's rules (platform/media/movie_gifs.h): each part of the movie
// is a video frame presented at the sum of the lengths before it (to the microsecond), sampled at
// 10 frames a second over the first 60 seconds, at the movie's size fitted into 800 by 800. A
// file that is no sim movie, a movie of no size or of no length fails with "no-image"; a GIF
// that cannot be written with "encoding" (written beside under a temporary name and renamed
// into place, so no partial GIF is left). Keeps nothing between calls: safe from any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/media/movie_gifs.h"

namespace korvane::platform {

struct SimGif {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> frames;  // 0xrrggbb each

    bool operator==(const SimGif&) const = default;
};

// Writes `gif` at `path` (replacing a file there); false when the file cannot be written.
bool writeSimGif(const std::filesystem::path& path, const SimGif& gif);
// The sim GIF at `path`; none when there is none or the file is not one.
std::optional<SimGif> readSimGif(const std::filesystem::path& path);

class MovieGifsSim final : public MovieGifs {
public:
    Result<void> makeGIF(const std::filesystem::path& movie,
                         const std::filesystem::path& gif) override;
};

}  // namespace korvane::platform
