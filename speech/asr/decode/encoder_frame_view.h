#pragma once

// EncoderFrameView: a checked, read-only strided view of one encoder output. The encoder gives a
// Float32 array [1, hidden, time] or [1, time, hidden] whose strides need not be dense; the view
// checks it once, records where each frame's hidden vector lives, and copies single frames into
// the decoder's input buffers without making arrays. It keeps the output alive. Made per decode on
// the decoding thread; copying only reads the output, so views may be used from several threads
// while nobody writes the array.
//
// Failures are ASRError::processingFailed errors (asr_error.h) whose texts name the fault:
// "Invalid encoder output shape: [..]", "Unsupported batch dimension: n", "Encoder hidden size
// mismatch: [..], expected n", "Encoder output has no frames", "Unsupported encoder output type:
// <type>", "Encoder frame index out of range: i", "Invalid hidden stride: 0", "<Hidden size |
// Hidden stride | Destination stride> exceeds supported range".

#include <cstdint>
#include <memory>
#include <span>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

class EncoderFrameView {
public:
    // Checks the output: three dimensions, batch 1, the expected hidden size on axis 1 (read as
    // [1, hidden, time], also when the output is square) or else on axis 2, at least one usable
    // frame (min(time extent, validLength)), Float32 elements.
    static Result<EncoderFrameView> make(
        std::shared_ptr<const platform::ml::MultiArray> encoderOutput, std::int64_t validLength,
        std::int64_t expectedHiddenSize);

    // Copies the hiddenSize() values of frame `index` into `destination`, consecutive values
    // `destinationStride` elements apart. Besides the errors above, a destination too small for
    // hiddenSize() values at that stride (or a stride below 1) fails with "Destination stride <n>
    // does not fit the destination buffer" and nothing is written.
    Result<void> copyFrame(std::int64_t index, std::span<float> destination,
                           std::int64_t destinationStride) const;

    std::int64_t hiddenSize() const { return hiddenSize_; }
    // Usable frames: min(time extent, valid length).
    std::int64_t count() const { return count_; }
    int timeAxis() const { return timeAxis_; }
    int hiddenAxis() const { return hiddenAxis_; }
    std::int64_t timeStride() const { return timeStride_; }
    std::int64_t hiddenStride() const { return hiddenStride_; }
    // Element offset of frame 0 (0 while strides are non-negative, as the array layer keeps them).
    std::int64_t timeBaseOffset() const { return timeBaseOffset_; }
    const std::shared_ptr<const platform::ml::MultiArray>& array() const { return array_; }

private:
    EncoderFrameView() = default;

    std::shared_ptr<const platform::ml::MultiArray> array_;
    const float* basePointer_ = nullptr;
    std::int64_t hiddenSize_ = 0;
    std::int64_t count_ = 0;
    int timeAxis_ = 2;
    int hiddenAxis_ = 1;
    std::int64_t timeStride_ = 0;
    std::int64_t hiddenStride_ = 0;
    std::int64_t timeBaseOffset_ = 0;
};

}  // namespace korvane::speech
