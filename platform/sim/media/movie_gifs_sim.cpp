#include "platform/sim/media/movie_gifs_sim.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/media/gif_frame_schedule.h"
#include "platform/media/picture_codec.h"
#include "platform/sim/media/movie_files_sim.h"

namespace korvane::platform {

bool writeSimGif(const std::filesystem::path& path, const SimGif& gif) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << "sim-gif " << gif.width << 'x' << gif.height << '\n';
    for (const std::uint32_t rgb : gif.frames) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(rgb & 0xffffff));
        file << colour << '\n';
    }
    file.flush();
    return static_cast<bool>(file);
}

std::optional<SimGif> readSimGif(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header;
    if (!file || !std::getline(file, header))
        return std::nullopt;
    std::istringstream fields(header);
    std::string magic;
    SimGif gif;
    char by = 0;
    if (!(fields >> magic >> gif.width >> by >> gif.height) || magic != "sim-gif" || by != 'x' ||
        gif.width <= 0 || gif.height <= 0)
        return std::nullopt;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty())
            continue;
        std::size_t used = 0;
        try {
            gif.frames.push_back(static_cast<std::uint32_t>(std::stoul(line, &used, 16)));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != line.size() || line.size() != 6)
            return std::nullopt;
    }
    return gif;
}

Result<void> MovieGifsSim::makeGIF(const std::filesystem::path& movie,
                                   const std::filesystem::path& gif) {
    const std::optional<SimMovie> read = readSimMovie(movie);
    if (!read)
        return fail(std::string(kGifNoImage),
                    "open " + movie.filename().string() + ": not a movie");
    if (read->width <= 0 || read->height <= 0)
        return fail(std::string(kGifNoImage), "the movie holds no video");
    if (!(read->duration() > 0))
        return fail(std::string(kGifNoImage), "the movie lasts no time");

    std::vector<double> presented;
    double start = 0;
    for (const SimMovie::Part& part : read->parts) {
        // To the microsecond, as a container's ticks would state it: summing tenths of a second
        // would otherwise present the fourth part a hair after 0.3 s.
        presented.push_back(std::round(start * 1e6) / 1e6);
        start += part.seconds;
    }
    const PictureSize size = scaledDownSize({read->width, read->height}, kGifLargestSide);
    SimGif made{size.width, size.height, {}};
    for (const std::size_t source : gifFrameSources(presented, gifFrameCount(read->duration())))
        made.frames.push_back(read->parts[source].rgb);

    static std::atomic<unsigned> writes{0};
    const std::filesystem::path temporary =
        gif.parent_path() / ("." + gif.filename().string() + "." +
                             std::to_string(writes.fetch_add(1)) + ".gif-writing");
    std::error_code error;
    if (!writeSimGif(temporary, made)) {
        std::filesystem::remove(temporary, error);
        return fail(std::string(kGifEncoding),
                    "write " + gif.filename().string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, gif, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail(std::string(kGifEncoding), "move into place: " + error.message());
    }
    return {};
}

}  // namespace korvane::platform
