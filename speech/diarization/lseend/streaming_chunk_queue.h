#pragma once

// StreamingChunkQueue: a sliding window over a stream of floats (samples, or mel frames of
// `stride` floats) that hands out padded chunks: a chunk's core with its left and right context,
// consecutive chunks overlapping by the context. It starts with its left context as zeros.
// Consumed floats are dropped only when an append would outgrow the storage, so appends and pops
// are amortised constant work per float. Slices it hands out are views into its storage, valid
// until the next append or reset. A plain value; no locking.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvane::speech {

class StreamingChunkQueue {
public:
    StreamingChunkQueue(std::int64_t chunkSize, std::int64_t leftContext, std::int64_t rightContext,
                        std::int64_t stride);

    void append(std::span<const float> values);
    void appendRepeating(float value, std::int64_t count);

    // The next padded chunk, advancing by one chunk; none until a whole padded chunk is there.
    std::optional<std::span<const float>> popChunk();
    // Every whole chunk at once (k chunks and the context), advancing by k chunks.
    std::optional<std::span<const float>> popAvailable();

    std::int64_t pendingCount() const { return static_cast<std::int64_t>(buffer_.size()) - head_; }
    std::int64_t readyChunkCount() const;
    bool hasChunk() const { return pendingCount() >= paddedChunkFloats_; }
    bool isEmpty() const { return buffer_.empty(); }
    // Back to the start: the left context of zeros, storage kept.
    void reset();

    std::int64_t contextFloats() const { return contextFloats_; }
    std::int64_t chunkFloats() const { return chunkFloats_; }
    std::int64_t paddedChunkFloats() const { return paddedChunkFloats_; }

private:
    void makeRoom(std::size_t extra);

    std::int64_t contextFloats_;
    std::int64_t chunkFloats_;
    std::int64_t paddedChunkFloats_;
    std::int64_t leftContextFloats_;
    std::int64_t head_ = 0;
    std::vector<float> buffer_;
};

}  // namespace korvane::speech
