#pragma once

// MovieWriterSim: keeps, per movie opened, its path, format, the numbers of the frames written,
// its sound track laid out by the port's rules (placed by sample number, gaps silent, the end
// cut or filled to the end of the pictures at finish) and whether it was finished, and writes a
// small file at the path so that folders look as they would. Opening can be made to fail, and
// finishing held until the test lets it go (a movie that takes long to close). Thread-safe: movies
// are written on the recorder's thread.

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/movie_writer.h"

namespace korvane::platform {

class MovieWriterSim final : public MovieWriter {
public:
    struct Movie {
        std::filesystem::path path;
        MovieFormat format;
        std::vector<std::int64_t> frames;
        std::vector<float> sound;  // interleaved, from sample 0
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
        movies_.push_back({path, format, {}, {}, false});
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
        Result<void> writeSound(std::span<const float> samples, std::int64_t firstSample) override {
            const std::lock_guard lock(owner_.mutex_);
            Movie& movie = owner_.movies_[index_];
            if (!movie.format.sound)
                return fail("movie", "the movie has no sound track");
            const auto channels = static_cast<std::size_t>(movie.format.sound->channels);
            if (samples.size() % channels != 0)
                return fail("movie", "sound must be whole frames");
            const auto held = static_cast<std::int64_t>(movie.sound.size() / channels);
            const std::int64_t limit = std::max(held, picturesEnd(movie)) +
                                       std::int64_t{10} * movie.format.sound->sampleRate;
            const std::int64_t from = std::max(held, firstSample);
            const std::int64_t to =
                std::min(firstSample + static_cast<std::int64_t>(samples.size() / channels), limit);
            if (from < to) {
                movie.sound.resize(static_cast<std::size_t>(from) * channels, 0.0f);
                movie.sound.insert(
                    movie.sound.end(),
                    samples.begin() + (from - firstSample) * std::ptrdiff_t(channels),
                    samples.begin() + (to - firstSample) * std::ptrdiff_t(channels));
            }
            return {};
        }
        Result<void> finish() override {
            std::unique_lock lock(owner_.mutex_);
            owner_.released_.wait(lock, [&] { return !owner_.holding_; });
            Movie& movie = owner_.movies_[index_];
            if (movie.format.sound)
                movie.sound.resize(static_cast<std::size_t>(picturesEnd(movie)) *
                                       static_cast<std::size_t>(movie.format.sound->channels),
                                   0.0f);
            movie.finished = true;
            return {};
        }

    private:
        // The end of the last frame, in samples of the sound track.
        static std::int64_t picturesEnd(const Movie& movie) {
            const std::int64_t frames = movie.frames.empty() ? 0 : movie.frames.back() + 1;
            return frames * movie.format.sound->sampleRate / movie.format.framesPerSecond;
        }

        MovieWriterSim& owner_;
        std::size_t index_;
    };

    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<Movie> movies_;
};

}  // namespace korvane::platform
