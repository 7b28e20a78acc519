#pragma once

// MovieWriterSim: keeps, per movie opened, its path, format, the numbers of the frames written
// and whether it was finished, and writes a small file at the path so that folders look as they
// would. Opening can be made to fail, and finishing held until the test lets it go (a movie that
// takes long to close). Thread-safe: movies are written on the recorder's thread.

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/movie_writer.h"

namespace korvane::platform {

class MovieWriterSim final : public MovieWriter {
public:
    struct Movie {
        std::filesystem::path path;
        MovieFormat format;
        std::vector<std::int64_t> frames;
        bool finished = false;
    };

    bool failOpen = false;

    // While held, finish() waits until release().
    void holdFinishing() {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }

    std::vector<Movie> movies() {
        const std::lock_guard lock(mutex_);
        return movies_;
    }

    Result<std::unique_ptr<MovieFile>> open(const std::filesystem::path& path,
                                            const MovieFormat& format) override {
        const std::lock_guard lock(mutex_);
        if (failOpen)
            return fail("movie", "opening fails in this test");
        std::ofstream(path) << "movie";
        movies_.push_back({path, format, {}, false});
        return std::unique_ptr<MovieFile>(std::make_unique<File>(*this, movies_.size() - 1));
    }

private:
    class File final : public MovieFile {
    public:
        File(MovieWriterSim& owner, std::size_t index) : owner_(owner), index_(index) {}
        Result<void> write(const ScreenFrame&, std::int64_t index) override {
            const std::lock_guard lock(owner_.mutex_);
            owner_.movies_[index_].frames.push_back(index);
            return {};
        }
        Result<void> finish() override {
            std::unique_lock lock(owner_.mutex_);
            owner_.released_.wait(lock, [&] { return !owner_.holding_; });
            owner_.movies_[index_].finished = true;
            return {};
        }

    private:
        MovieWriterSim& owner_;
        std::size_t index_;
    };

    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<Movie> movies_;
};

}  // namespace korvane::platform
