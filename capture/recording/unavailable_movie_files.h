#pragma once

// UnavailableMovieFiles: the program's movie files until their desktop side is built: every join
// fails with "not available" (a recording of one segment is still saved, since it is only moved
// into place; one paused and resumed keeps its segments in its work folder), no movie can be
// measured and no poster made. Any thread.

#include "platform/movie_files.h"

namespace korvane {

class UnavailableMovieFiles final : public platform::MovieFiles {
public:
    Result<void> join(const std::vector<std::filesystem::path>&, const std::filesystem::path&,
                      platform::MovieFormat::Codec) override {
        return fail("not-available", "Recordings can't be joined on this computer.");
    }
    platform::MovieMetrics metrics(const std::filesystem::path&) override { return {}; }
    std::optional<platform::OpaquePixels> posterFrame(const std::filesystem::path&, int) override {
        return std::nullopt;
    }
};

}  // namespace korvane
