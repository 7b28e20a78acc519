#include "speech/asr/sliding_window/sliding_window_buffer.h"

#include <algorithm>

namespace korvane::speech {

SlidingWindowBuffer::SlidingWindowBuffer(std::int64_t chunk, std::int64_t left, std::int64_t right)
    : chunk_(std::max<std::int64_t>(chunk, 1)),
      left_(std::max<std::int64_t>(left, 0)),
      right_(std::max<std::int64_t>(right, 0)) {}

void SlidingWindowBuffer::append(std::span<const float> samples) {
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

std::optional<SlidingWindowSpan> SlidingWindowBuffer::nextStreamingWindow() {
    const std::int64_t windowEnd = nextWindowStart_ + chunk_ + right_;
    if (receivedSamples() < windowEnd)
        return std::nullopt;
    const std::int64_t windowStart = std::max<std::int64_t>(0, nextWindowStart_ - left_);
    auto samples = copy(windowStart, windowEnd);
    if (!samples)
        return std::nullopt;
    nextWindowStart_ += chunk_;
    trim();
    return SlidingWindowSpan{windowStart, windowEnd, false, std::move(*samples)};
}

std::optional<SlidingWindowSpan> SlidingWindowBuffer::nextFlushWindow() {
    const std::int64_t end = receivedSamples();
    if (nextWindowStart_ >= end)
        return std::nullopt;
    const std::int64_t take = std::min(end - nextWindowStart_, chunk_);
    const std::int64_t chunkEnd = nextWindowStart_ + take;
    const bool isLast = chunkEnd >= end;
    std::int64_t windowStart = std::max<std::int64_t>(0, nextWindowStart_ - left_);
    if (isLast)
        windowStart = std::min(windowStart, std::max<std::int64_t>(0, chunkEnd - chunk_ - left_));
    auto samples = copy(windowStart, chunkEnd);
    if (!samples)
        return std::nullopt;
    nextWindowStart_ += take;
    trim();
    return SlidingWindowSpan{windowStart, chunkEnd, isLast, std::move(*samples)};
}

void SlidingWindowBuffer::reset() {
    samples_.clear();
    samples_.shrink_to_fit();
    bufferStart_ = 0;
    nextWindowStart_ = 0;
}

std::optional<std::vector<float>> SlidingWindowBuffer::copy(std::int64_t start,
                                                            std::int64_t end) const {
    // The trim keeps everything a window can reach, so a start before the buffer is only clipped.
    const std::int64_t from = std::max<std::int64_t>(0, start - bufferStart_);
    const std::int64_t to = end - bufferStart_;
    if (to <= from || to > static_cast<std::int64_t>(samples_.size()))
        return std::nullopt;
    return std::vector<float>(samples_.begin() + from, samples_.begin() + to);
}

void SlidingWindowBuffer::trim() {
    // One chunk more than the left context stays, for the last window of the flush.
    const std::int64_t keepFrom = std::max<std::int64_t>(0, nextWindowStart_ - left_ - chunk_);
    const std::int64_t drop = keepFrom - bufferStart_;
    if (drop < 1 || static_cast<std::int64_t>(samples_.size()) < drop)
        return;
    samples_.erase(samples_.begin(), samples_.begin() + drop);
    bufferStart_ += drop;
}

}  // namespace korvane::speech
