#pragma once

// MovieFilesSim: movie files over a made-up text format, so that tests can make movies of any
// length and size without an encoder. A sim movie is a text file:
//
//   sim-movie <h264|hevc> <width>x<height>
//   <seconds> <rrggbb>        one line per part, in playing order: its length and its colour
//
// Its duration is the sum of its parts' lengths; a movie without parts lasts 0 seconds. Joining
// writes the parts of every segment one after the other (a segment of no length adds nothing),
// with the joined codec and the first joined segment's size, into a file beside the destination
// that is then renamed into place; a file that is no sim movie, or segments of another codec or
// size than the first, fail the join. The poster is the colour of the part playing at 0.1
// seconds (the last part in a shorter movie), of the movie's size fitted as the real adapter
// fits it. Keeps nothing between calls: safe from any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/media/movie_files.h"

namespace korvane::platform {

struct SimMovie {
    struct Part {
        double seconds = 0;
        std::uint32_t rgb = 0;  // 0xrrggbb

        bool operator==(const Part&) const = default;
    };

    MovieFormat::Codec codec = MovieFormat::Codec::h264;
    int width = 0;
    int height = 0;
    std::vector<Part> parts;

    double duration() const;
    bool operator==(const SimMovie&) const = default;
};

// Writes `movie` at `path` (replacing a file there); false when the file cannot be written.
bool writeSimMovie(const std::filesystem::path& path, const SimMovie& movie);
// The sim movie at `path`; none when there is none or the file is not one.
std::optional<SimMovie> readSimMovie(const std::filesystem::path& path);

class MovieFilesSim final : public MovieFiles {
public:
    Result<void> join(const std::vector<std::filesystem::path>& segments,
                      const std::filesystem::path& destination, MovieFormat::Codec codec) override;
    MovieMetrics metrics(const std::filesystem::path& movie) override;
    std::optional<OpaquePixels> posterFrame(const std::filesystem::path& movie,
                                            int maxSize) override;
};

}  // namespace korvane::platform
