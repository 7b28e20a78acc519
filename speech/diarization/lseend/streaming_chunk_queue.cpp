#include "speech/diarization/lseend/streaming_chunk_queue.h"

#include <algorithm>

namespace korvane::speech {

StreamingChunkQueue::StreamingChunkQueue(std::int64_t chunkSize, std::int64_t leftContext,
                                         std::int64_t rightContext, std::int64_t stride)
    : contextFloats_((leftContext + rightContext) * stride),
      chunkFloats_(chunkSize * stride),
      paddedChunkFloats_(chunkSize * stride + (leftContext + rightContext) * stride),
      leftContextFloats_(leftContext * stride) {
    buffer_.reserve(static_cast<std::size_t>(2 * paddedChunkFloats_));
    buffer_.assign(static_cast<std::size_t>(leftContextFloats_), 0.0f);
}

void StreamingChunkQueue::makeRoom(std::size_t extra) {
    // Compacts only when the storage would otherwise grow: what is still needed stays.
    if (buffer_.size() + extra > buffer_.capacity() && head_ > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + head_);
        head_ = 0;
    }
}

void StreamingChunkQueue::append(std::span<const float> values) {
    makeRoom(values.size());
    buffer_.insert(buffer_.end(), values.begin(), values.end());
}

void StreamingChunkQueue::appendRepeating(float value, std::int64_t count) {
    if (count <= 0)
        return;
    makeRoom(static_cast<std::size_t>(count));
    buffer_.insert(buffer_.end(), static_cast<std::size_t>(count), value);
}

std::optional<std::span<const float>> StreamingChunkQueue::popChunk() {
    if (pendingCount() < paddedChunkFloats_ || chunkFloats_ <= 0)
        return std::nullopt;
    const std::span<const float> chunk(buffer_.data() + head_, static_cast<std::size_t>(paddedChunkFloats_));
    head_ += chunkFloats_;
    return chunk;
}

std::optional<std::span<const float>> StreamingChunkQueue::popAvailable() {
    const std::int64_t available = pendingCount();
    if (available < paddedChunkFloats_ || chunkFloats_ <= 0)
        return std::nullopt;
    const std::int64_t chunks = (available - contextFloats_) / chunkFloats_;
    const std::span<const float> slice(buffer_.data() + head_,
                                       static_cast<std::size_t>(chunks * chunkFloats_ + contextFloats_));
    head_ += chunks * chunkFloats_;
    return slice;
}

std::int64_t StreamingChunkQueue::readyChunkCount() const {
    if (chunkFloats_ <= 0)
        return 0;
    return std::max<std::int64_t>(0, (pendingCount() - contextFloats_) / chunkFloats_);
}

void StreamingChunkQueue::reset() {
    head_ = 0;
    buffer_.clear();
    buffer_.insert(buffer_.end(), static_cast<std::size_t>(leftContextFloats_), 0.0f);
}

}  // namespace korvane::speech
