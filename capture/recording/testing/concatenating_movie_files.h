#pragma once

// ConcatenatingMovieFiles: MovieFiles for the recording service's tests. A join writes the
// destination as the bytes of the segments one after the other (an empty segment, a movie of no
// duration, adds nothing) and fails when a segment cannot be read, the destination cannot be
// written or `joinFails` says so; metrics and the poster are what the test sets. Records every
// call as a line in `calls`. One thread at a time.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/movie_files.h"

namespace korvane::testing {

class ConcatenatingMovieFiles final : public platform::MovieFiles {
public:
    Result<void> join(const std::vector<std::filesystem::path>& segments,
                      const std::filesystem::path& destination,
                      platform::MovieFormat::Codec codec) override {
        std::string line =
            std::string("join ") + (codec == platform::MovieFormat::Codec::hevc ? "hevc" : "h264");
        for (const std::filesystem::path& segment : segments)
            line += " " + segment.filename().string();
        calls.push_back(line + " -> " + destination.filename().string());
        if (joinFails)
            return fail("join-failed", "The segments couldn't be joined.");
        std::string joined;
        for (const std::filesystem::path& segment : segments) {
            std::ifstream in(segment, std::ios::binary);
            if (!in)
                return fail("unreadable", "A segment couldn't be read.");
            joined.append(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream out(destination, std::ios::binary);
        if (!out || !(out << joined).flush()) {
            std::error_code ignored;
            std::filesystem::remove(destination, ignored);
            return fail("unwritable", "The movie couldn't be written.");
        }
        return {};
    }

    platform::MovieMetrics metrics(const std::filesystem::path& movie) override {
        calls.push_back("metrics " + movie.filename().string());
        return movieMetrics;
    }

    std::optional<platform::OpaquePixels> posterFrame(const std::filesystem::path& movie,
                                                      int maxSize) override {
        calls.push_back("poster " + movie.filename().string() + " " + std::to_string(maxSize));
        if (!posterSize)
            return std::nullopt;
        platform::OpaquePixels pixels;
        pixels.size = *posterSize;
        pixels.bytesPerRow = posterSize->width * 4;
        pixels.bytes.assign(static_cast<std::size_t>(pixels.bytesPerRow * posterSize->height),
                            '\0');
        return pixels;
    }

    bool joinFails = false;
    platform::MovieMetrics movieMetrics{};
    std::optional<platform::PictureSize> posterSize;
    std::vector<std::string> calls;
};

}  // namespace korvane::testing
