#include "speech/audio/audio_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "speech/app_logger.h"

namespace korvane::speech {

namespace {

// Nearest integer, halves away from zero. None when the value is not a finite sample count.
std::optional<std::int64_t> rounded(double value) {
    const double result = std::round(value);
    if (!std::isfinite(result) || std::fabs(result) > 9.0e18)
        return std::nullopt;
    return static_cast<std::int64_t>(result);
}

// Runs an asynchronous callback on an executor one chunk at a time: chunks wait in a queue and a
// single drain task is scheduled at a time, so they arrive in order on any executor.
struct AsyncDelivery : std::enable_shared_from_this<AsyncDelivery> {
    AsyncDelivery(Executor& executor, AudioStream::ChunkCallback callback)
        : executor(executor), callback(std::move(callback)) {}

    void enqueue(std::vector<float> chunk, double startTime) {
        {
            std::lock_guard lock(mutex);
            pending.emplace_back(std::move(chunk), startTime);
            if (scheduled)
                return;
            scheduled = true;
        }
        executor.post([self = shared_from_this()] { self->drain(); });
    }

    void drain() {
        for (;;) {
            std::pair<std::vector<float>, double> next;
            {
                std::lock_guard lock(mutex);
                if (pending.empty()) {
                    scheduled = false;
                    return;
                }
                next = std::move(pending.front());
                pending.pop_front();
            }
            if (auto delivered = callback(std::move(next.first), next.second); !delivered) {
                logger.warning("Audio chunk callback failed: {}",
                               privateValue(delivered.error().message));
            }
        }
    }

    Executor& executor;
    AudioStream::ChunkCallback callback;
    AppLogger logger{"AudioStream"};
    std::mutex mutex;
    std::deque<std::pair<std::vector<float>, double>> pending;
    bool scheduled = false;
};

}  // namespace

std::string_view describe(AudioStreamError error) {
    switch (error) {
        case AudioStreamError::bufferTooSmall:
            return "bufferTooSmall";
        case AudioStreamError::invalidChunkSkip:
            return "invalidChunkSkip";
        case AudioStreamError::invalidChunkDuration:
            return "invalidChunkDuration";
    }
    return "invalidChunkDuration";
}

Result<std::unique_ptr<AudioStream>, AudioStreamError> AudioStream::create(
    const AudioStreamConfiguration& configuration) {
    const double rate = configuration.sampleRate;
    const double chunkSkip = configuration.chunkSkip.value_or(configuration.chunkDuration);
    const auto chunkSize = rounded(configuration.chunkDuration * rate);
    if (!chunkSize || *chunkSize < 1)
        return fail(AudioStreamError::invalidChunkDuration);
    const auto skipSize = rounded(chunkSkip * rate);
    if (!skipSize || *skipSize < 1 || *skipSize > *chunkSize) {
        return fail(AudioStreamError::invalidChunkSkip);
    }
    const auto capacity = rounded(
        rate * configuration.bufferCapacity.value_or(configuration.chunkDuration + chunkSkip));
    if (!capacity || *capacity < *chunkSize)
        return fail(AudioStreamError::bufferTooSmall);
    return std::unique_ptr<AudioStream>(
        new AudioStream(configuration, chunkSkip, *chunkSize, *skipSize, *capacity));
}

AudioStream::AudioStream(const AudioStreamConfiguration& configuration, double chunkSkip,
                         std::int64_t chunkSize, std::int64_t skipSize, std::int64_t capacity)
    : sampleRate_(configuration.sampleRate),
      chunkDuration_(configuration.chunkDuration),
      chunkSkip_(chunkSkip),
      chunkSize_(chunkSize),
      skipSize_(skipSize),
      chunkingStrategy_(configuration.chunkingStrategy),
      converter_(AudioConverter::withSampleRate(configuration.sampleRate)),
      buffer_(static_cast<std::size_t>(capacity), 0.0f) {
    switch (configuration.startupStrategy) {
        case AudioStreamStartupStrategy::startSilent:
            writeIndex_ = chunkSize_ - skipSize_;
            temporaryChunkSize_ = chunkSize_;
            bufferStartTime_ = configuration.streamStartTime - (chunkDuration_ - chunkSkip_);
            break;
        case AudioStreamStartupStrategy::rampUpChunkSize:
            temporaryChunkSize_ = skipSize_;
            bufferStartTime_ = configuration.streamStartTime;
            break;
        case AudioStreamStartupStrategy::waitForFullChunk:
            temporaryChunkSize_ = chunkSize_;
            bufferStartTime_ = configuration.streamStartTime;
            break;
    }
}

void AudioStream::bind(ChunkCallback callback) {
    auto shared = std::make_shared<const ChunkCallback>(std::move(callback));
    std::unique_lock lock(mutex_);
    callback_ = std::move(shared);
}

void AudioStream::bindAsync(Executor& executor, ChunkCallback callback) {
    auto delivery = std::make_shared<AsyncDelivery>(executor, std::move(callback));
    bind([delivery](std::vector<float> chunk, double startTime) -> Result<void> {
        delivery->enqueue(std::move(chunk), startTime);
        return {};
    });
}

void AudioStream::unbind() {
    std::unique_lock lock(mutex_);
    callback_.reset();
}

AudioStream::SharedCallback AudioStream::currentCallback() const {
    std::shared_lock lock(mutex_);
    return callback_;
}

bool AudioStream::hasChunkReady() const {
    std::shared_lock lock(mutex_);
    return writeIndex_ >= temporaryChunkSize_;
}

std::int64_t AudioStream::bufferedSampleCount() const {
    std::shared_lock lock(mutex_);
    return writeIndex_;
}

double AudioStream::bufferStartTime() const {
    std::shared_lock lock(mutex_);
    return bufferStartTime_;
}

Result<void> AudioStream::write(std::span<const float> samples, std::optional<double> atTime) {
    if (samples.empty())
        return {};
    {
        std::unique_lock lock(mutex_);
        stampedAppend(samples, atTime);
    }
    if (!currentCallback())
        return {};

    std::lock_guard delivery(deliveryMutex_);
    for (SharedCallback callback = currentCallback(); callback; callback = currentCallback()) {
        auto chunk = takeChunk();
        if (!chunk)
            break;
        if (auto delivered = (*callback)(std::move(chunk->first), chunk->second); !delivered) {
            return delivered;
        }
    }
    return {};
}

Result<void> AudioStream::write(const PcmBuffer& buffer, std::optional<double> atTime) {
    auto samples = converter_.resampleBuffer(buffer);
    if (!samples)
        return fail(samples.error().toError());
    return write(std::span<const float>(*samples), atTime);
}

Result<void> AudioStream::write(const AudioSampleBuffer& buffer, std::optional<double> atTime) {
    auto samples = converter_.resampleSampleBuffer(buffer);
    if (!samples)
        return fail(samples.error().toError());
    return write(std::span<const float>(*samples), atTime);
}

std::optional<std::pair<std::vector<float>, double>> AudioStream::takeChunk() {
    std::unique_lock lock(mutex_);
    if (writeIndex_ < temporaryChunkSize_)
        return std::nullopt;
    const bool full = temporaryChunkSize_ == chunkSize_;
    std::pair<std::vector<float>, double> chunk;
    if (chunkingStrategy_ == AudioStreamChunkingStrategy::useMostRecent) {
        const std::int64_t start = writeIndex_ - temporaryChunkSize_;
        chunk.first.assign(buffer_.begin() + start, buffer_.begin() + writeIndex_);
        chunk.second = bufferStartTime_ + static_cast<double>(start) / sampleRate_;
        if (full)
            dropFront(writeIndex_ - (chunkSize_ - skipSize_));
    } else {
        chunk.first.assign(buffer_.begin(), buffer_.begin() + temporaryChunkSize_);
        chunk.second = bufferStartTime_;
        if (full)
            dropFront(skipSize_);
    }
    if (!full)
        temporaryChunkSize_ = std::min(chunkSize_, temporaryChunkSize_ + skipSize_);
    return chunk;
}

void AudioStream::stampedAppend(std::span<const float> samples, std::optional<double> atTime) {
    const auto n = static_cast<std::int64_t>(samples.size());
    const auto start = rounded(bufferStartTime_ * sampleRate_);
    const auto actual = atTime ? rounded(sampleRate_ * *atTime) : std::nullopt;
    // A stamp that is no finite sample position cannot be lined up; the block is appended as is.
    if (start && actual) {
        const std::int64_t expected = *start + writeIndex_ + n;
        const std::int64_t gap = *actual - expected;
        if (gap > 0) {
            insertSilence(gap, n);
        } else if (gap < 0) {
            writeIndex_ += gap;
            if (writeIndex_ < 0) {
                bufferStartTime_ += static_cast<double>(writeIndex_) / sampleRate_;
                writeIndex_ = 0;
            }
        }
    }
    append(samples);
}

std::int64_t AudioStream::appendLimit() const {
    return chunkingStrategy_ == AudioStreamChunkingStrategy::useMostRecent
               ? temporaryChunkSize_
               : static_cast<std::int64_t>(buffer_.size());
}

void AudioStream::append(std::span<const float> samples) {
    const auto n = static_cast<std::int64_t>(samples.size());
    const std::int64_t allowed =
        makeRoom(n, static_cast<std::int64_t>(buffer_.size()), appendLimit());
    if (allowed <= 0)
        return;
    std::copy(samples.end() - allowed, samples.end(), buffer_.begin() + writeIndex_);
    writeIndex_ += allowed;
}

void AudioStream::insertSilence(std::int64_t count, std::int64_t incoming) {
    const auto capacity = static_cast<std::int64_t>(buffer_.size());
    const std::int64_t allowed = makeRoom(count, capacity - incoming, appendLimit() - incoming);
    if (allowed <= 0)
        return;
    std::fill(buffer_.begin() + writeIndex_, buffer_.begin() + writeIndex_ + allowed, 0.0f);
    writeIndex_ += allowed;
}

// Makes room for `count` new samples: past `capacity`, the oldest are dropped down to `limit`.
// Returns how many of the newest of them fit; `writeIndex_` is where they go. When even the new
// samples overflow, the index is left negative for the next call of the same write to settle.
std::int64_t AudioStream::makeRoom(std::int64_t count, std::int64_t capacity, std::int64_t limit) {
    std::int64_t end = writeIndex_ + count;
    if (end > capacity) {
        dropFront(end - limit);
        end = limit;
    }
    if (end <= 0) {
        writeIndex_ = end;
        return 0;
    }
    if (writeIndex_ >= 0)
        return count;
    const std::int64_t allowed = count + writeIndex_;
    writeIndex_ = 0;
    return allowed;
}

void AudioStream::dropFront(std::int64_t count) {
    if (count < writeIndex_) {
        std::memmove(buffer_.data(), buffer_.data() + count,
                     static_cast<std::size_t>(writeIndex_ - count) * sizeof(float));
    }
    writeIndex_ -= count;
    bufferStartTime_ += static_cast<double>(count) / sampleRate_;
}

}  // namespace korvane::speech
