#pragma once

// SlidingWindowBuffer: the received audio of a sliding-window stream and where its windows lie.
// A window is the chunk of new audio that starts at the next window position, with up to the left
// context of earlier audio before it and, while streaming, the right context after it; the
// position then moves on by one chunk. Positions count 16 kHz samples from the first sample
// received since the buffer was made or reset.
//
// While streaming, a window is taken only once its right context has arrived. At the end of the
// stream the rest is taken chunk by chunk without right context; the last of these reaches back a
// whole chunk plus the left context from the last sample, so that a short remainder is decoded
// with as much audio as a full window. After every window the audio that no later window can
// reach is dropped: what stays is at most the left context, two chunks, the right context and the
// last block appended.
//
// Plain value; one thread at a time.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvane::speech {

struct SlidingWindowSpan {
    std::int64_t start = 0;  // stream position of the window's first sample
    std::int64_t end = 0;    // one past its last sample
    bool isLast = false;     // the window that ends the stream
    std::vector<float> samples;
};

class SlidingWindowBuffer {
public:
    // Chunk, left and right context in samples; the chunk must hold at least one sample.
    SlidingWindowBuffer(std::int64_t chunk, std::int64_t left, std::int64_t right);

    void append(std::span<const float> samples);
    // The next streaming window when its right context has arrived; the position moves on.
    std::optional<SlidingWindowSpan> nextStreamingWindow();
    // The next window of the end of the stream while audio past the position is left.
    std::optional<SlidingWindowSpan> nextFlushWindow();
    // Back to position 0 with nothing received.
    void reset();

    // Every sample appended since the start or the last reset.
    std::int64_t receivedSamples() const {
        return bufferStart_ + static_cast<std::int64_t>(samples_.size());
    }
    std::int64_t bufferStart() const { return bufferStart_; }
    std::int64_t nextWindowStart() const { return nextWindowStart_; }
    std::size_t bufferedSamples() const { return samples_.size(); }

private:
    // The buffered samples [start, end) when the buffer holds all of them.
    std::optional<std::vector<float>> copy(std::int64_t start, std::int64_t end) const;
    // Drops what lies before the reach of the next window.
    void trim();

    std::int64_t chunk_;
    std::int64_t left_;
    std::int64_t right_;
    std::vector<float> samples_;
    std::int64_t bufferStart_ = 0;
    std::int64_t nextWindowStart_ = 0;
};

}  // namespace korvane::speech
