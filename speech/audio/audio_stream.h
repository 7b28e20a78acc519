#pragma once

// AudioStream: cuts a live stream of mono samples into fixed-length, possibly overlapping chunks
// for a recogniser. Audio comes in as blocks of any size, optionally stamped with the stream time
// just after their last sample; whole chunks go out with the stream time of their first sample,
// pushed to a bound callback or pulled with read(). Timing is repaired on the way: a gap between
// stamped blocks becomes silence, an overlap is written over, and on overflow the oldest samples
// are dropped. PCM and sample buffers in other formats are converted first (AudioConverter).
//
// Any thread may call any operation. State changes run under an exclusive lock, reads under a
// shared one; callbacks run on the writing thread outside those locks, so a callback may bind,
// unbind or write. Chunks reach the callback in the order they were cut, also when several
// threads write at once: taking and delivering chunks is serialised, and a writer waits while
// another thread delivers (a callback must not wait for another writer of the same stream).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/scheduling/executor.h"
#include "core/result.h"
#include "speech/audio/audio_converter.h"

namespace korvane::speech {

// useFixedSkip: chunks start exactly skipSize samples apart, from the oldest buffered sample.
// useMostRecent: a chunk is the newest samples; older ones are given up.
enum class AudioStreamChunkingStrategy { useFixedSkip, useMostRecent };

// startSilent: the buffer starts with one overlap of silence. rampUpChunkSize: the first chunk is
// skipSize long and each later one skipSize longer up to chunkSize. waitForFullChunk: nothing
// comes out before one full chunk.
enum class AudioStreamStartupStrategy { startSilent, rampUpChunkSize, waitForFullChunk };

enum class AudioStreamError { bufferTooSmall, invalidChunkSkip, invalidChunkDuration };

std::string_view describe(AudioStreamError error);

struct AudioStreamConfiguration {
    // Seconds per chunk.
    double chunkDuration = 1.0;
    // Seconds between chunk starts; none means chunkDuration (no overlap).
    std::optional<double> chunkSkip = std::nullopt;
    // Stream time of the first sample that will be written.
    double streamStartTime = 0.0;
    AudioStreamChunkingStrategy chunkingStrategy = AudioStreamChunkingStrategy::useFixedSkip;
    AudioStreamStartupStrategy startupStrategy = AudioStreamStartupStrategy::waitForFullChunk;
    // Buffer length in seconds; none means chunkDuration + chunkSkip.
    std::optional<double> bufferCapacity = std::nullopt;
    double sampleRate = 16000.0;
};

class AudioStream {
public:
    // Receives a chunk and the stream time of its first sample; a failure is passed to the writer.
    using ChunkCallback = std::function<Result<void>(std::vector<float> chunk, double startTime)>;

    static Result<std::unique_ptr<AudioStream>, AudioStreamError> create(
        const AudioStreamConfiguration& configuration);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Replaces the callback; chunks are delivered on the writing thread.
    void bind(ChunkCallback callback);
    // Replaces the callback with one run as tasks on `executor`, one chunk at a time and in order,
    // without the writer waiting. Failures of the callback are logged. The executor must outlive
    // the tasks it is given.
    void bindAsync(Executor& executor, ChunkCallback callback);
    void unbind();

    // Appends samples (a stamp, when given, is the stream time just after the last one) and
    // delivers every ready chunk to the callback. Fails with the callback's error (that chunk is
    // gone, later ones stay buffered) or, for buffers, with the conversion error (nothing is
    // buffered then). Zero samples do nothing.
    Result<void> write(std::span<const float> samples, std::optional<double> atTime = std::nullopt);
    Result<void> write(const PcmBuffer& buffer, std::optional<double> atTime = std::nullopt);
    Result<void> write(const AudioSampleBuffer& buffer,
                       std::optional<double> atTime = std::nullopt);

    // Takes one ready chunk and returns `function(chunk, startTime)`; none when no chunk is ready.
    template <class Function>
    auto read(Function&& function)
        -> std::optional<std::invoke_result_t<Function, std::vector<float>, double>> {
        std::lock_guard delivery(deliveryMutex_);
        auto chunk = takeChunk();
        if (!chunk)
            return std::nullopt;
        return std::forward<Function>(function)(std::move(chunk->first), chunk->second);
    }

    bool hasChunkReady() const;
    double overlapDuration() const { return chunkDuration_ - chunkSkip_; }
    std::int64_t overlapSize() const { return chunkSize_ - skipSize_; }

    double sampleRate() const { return sampleRate_; }
    double chunkDuration() const { return chunkDuration_; }
    double chunkSkip() const { return chunkSkip_; }
    std::int64_t chunkSize() const { return chunkSize_; }
    std::int64_t skipSize() const { return skipSize_; }
    std::int64_t bufferCapacity() const { return static_cast<std::int64_t>(buffer_.size()); }
    // Samples buffered now, and the stream time of the oldest one.
    std::int64_t bufferedSampleCount() const;
    double bufferStartTime() const;

private:
    using SharedCallback = std::shared_ptr<const ChunkCallback>;

    AudioStream(const AudioStreamConfiguration& configuration, double chunkSkip,
                std::int64_t chunkSize, std::int64_t skipSize, std::int64_t capacity);

    SharedCallback currentCallback() const;
    std::optional<std::pair<std::vector<float>, double>> takeChunk();
    // Called with mutex_ held exclusively.
    void stampedAppend(std::span<const float> samples, std::optional<double> atTime);
    void append(std::span<const float> samples);
    void insertSilence(std::int64_t count, std::int64_t incoming);
    std::int64_t makeRoom(std::int64_t count, std::int64_t capacity, std::int64_t limit);
    void dropFront(std::int64_t count);
    std::int64_t appendLimit() const;

    const double sampleRate_;
    const double chunkDuration_;
    const double chunkSkip_;
    const std::int64_t chunkSize_;
    const std::int64_t skipSize_;
    const AudioStreamChunkingStrategy chunkingStrategy_;
    AudioConverter converter_;

    mutable std::shared_mutex mutex_;
    std::int64_t writeIndex_ = 0;
    std::int64_t temporaryChunkSize_ = 0;
    double bufferStartTime_ = 0.0;
    std::vector<float> buffer_;
    SharedCallback callback_;

    // Held while chunks are taken and delivered, so they arrive in order; recursive so that a
    // callback may write to the stream it is called from.
    std::recursive_mutex deliveryMutex_;
};

}  // namespace korvane::speech
