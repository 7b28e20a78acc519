#include "platform/sim/media/movie_files_sim.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace korvane::platform {

namespace {

constexpr double kSimPosterSeconds = 0.1;

const char* simCodecName(MovieFormat::Codec codec) {
    return codec == MovieFormat::Codec::h264 ? "h264" : "hevc";
}

}  // namespace

double SimMovie::duration() const {
    double seconds = 0;
    for (const Part& part : parts)
        seconds += part.seconds;
    return seconds;
}

bool writeSimMovie(const std::filesystem::path& path, const SimMovie& movie) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << "sim-movie " << simCodecName(movie.codec) << ' ' << movie.width << 'x' << movie.height
         << '\n';
    for (const SimMovie::Part& part : movie.parts) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(part.rgb & 0xffffff));
        file << part.seconds << ' ' << colour << '\n';
    }
    file.flush();
    return static_cast<bool>(file);
}

std::optional<SimMovie> readSimMovie(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header;
    if (!file || !std::getline(file, header))
        return std::nullopt;
    std::istringstream fields(header);
    std::string magic, codec;
    SimMovie movie;
    char by = 0;
    if (!(fields >> magic >> codec >> movie.width >> by >> movie.height) || magic != "sim-movie" ||
        by != 'x' || movie.width < 0 || movie.height < 0)
        return std::nullopt;
    if (codec == "h264")
        movie.codec = MovieFormat::Codec::h264;
    else if (codec == "hevc")
        movie.codec = MovieFormat::Codec::hevc;
    else
        return std::nullopt;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty())
            continue;
        std::istringstream partFields(line);
        SimMovie::Part part;
        std::string colour;
        if (!(partFields >> part.seconds >> colour) || part.seconds < 0 || colour.size() != 6)
            return std::nullopt;
        std::size_t used = 0;
        try {
            part.rgb = static_cast<std::uint32_t>(std::stoul(colour, &used, 16));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != colour.size())
            return std::nullopt;
        movie.parts.push_back(part);
    }
    return movie;
}

Result<void> MovieFilesSim::join(const std::vector<std::filesystem::path>& segments,
                                 const std::filesystem::path& destination,
                                 MovieFormat::Codec codec) {
    std::optional<SimMovie> joined;
    MovieFormat::Codec joinedCodec = codec;
    for (const std::filesystem::path& segment : segments) {
        const std::optional<SimMovie> movie = readSimMovie(segment);
        if (!movie)
            return fail("movie", "open " + segment.filename().string() + ": not a movie");
        if (movie->duration() <= 0)
            continue;
        if (!joined) {
            joined = SimMovie{codec, movie->width, movie->height, {}};
            joinedCodec = movie->codec;
        } else if (movie->codec != joinedCodec || movie->width != joined->width ||
                   movie->height != joined->height) {
            return fail("movie", "the segments hold different streams");
        }
        joined->parts.insert(joined->parts.end(), movie->parts.begin(), movie->parts.end());
    }
    if (!joined)
        return fail("movie", "the segments hold nothing to play");
    static std::atomic<unsigned> joins{0};
    const std::filesystem::path temporary =
        destination.parent_path() / ("." + destination.filename().string() + "." +
                                     std::to_string(joins.fetch_add(1)) + ".joining");
    std::error_code error;
    if (!writeSimMovie(temporary, *joined)) {
        std::filesystem::remove(temporary, error);
        return fail("movie", "write " + destination.filename().string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, destination, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail("movie", "move into place: " + error.message());
    }
    return {};
}

MovieMetrics MovieFilesSim::metrics(const std::filesystem::path& movie) {
    const std::optional<SimMovie> read = readSimMovie(movie);
    if (!read)
        return {};
    return {read->duration(), static_cast<double>(read->width), static_cast<double>(read->height)};
}

std::optional<OpaquePixels> MovieFilesSim::posterFrame(const std::filesystem::path& movie,
                                                       int maxSize) {
    const std::optional<SimMovie> read = readSimMovie(movie);
    if (maxSize <= 0 || !read || read->parts.empty() || read->width <= 0 || read->height <= 0)
        return std::nullopt;
    std::uint32_t rgb = read->parts.back().rgb;
    double start = 0;
    for (const SimMovie::Part& part : read->parts) {
        if (part.seconds > 0 && kSimPosterSeconds < start + part.seconds) {
            rgb = part.rgb;
            break;
        }
        start += part.seconds;
    }
    OpaquePixels pixels;
    pixels.size = scaledDownSize({read->width, read->height}, maxSize);
    pixels.bytesPerRow = pixels.size.width * 4;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.bytesPerRow) * pixels.size.height);
    for (std::size_t at = 0; at < pixels.bytes.size(); at += 4) {
        pixels.bytes[at] = static_cast<char>(rgb & 0xff);
        pixels.bytes[at + 1] = static_cast<char>((rgb >> 8) & 0xff);
        pixels.bytes[at + 2] = static_cast<char>((rgb >> 16) & 0xff);
        pixels.bytes[at + 3] = static_cast<char>(0xff);
    }
    return pixels;
}

}  // namespace korvane::platform
