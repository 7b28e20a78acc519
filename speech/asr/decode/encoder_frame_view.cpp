#include "speech/asr/decode/encoder_frame_view.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "speech/asr/asr_error.h"

namespace korvane::speech {

namespace {

using platform::ml::MultiArrayDataType;

Error processingFailed(std::string message) {
    return ASRError::processingFailed(std::move(message)).toError();
}

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

Result<EncoderFrameView> EncoderFrameView::make(
    std::shared_ptr<const platform::ml::MultiArray> encoderOutput, std::int64_t validLength,
    std::int64_t expectedHiddenSize) {
    if (!encoderOutput)
        return fail(processingFailed("Invalid encoder output shape: []"));
    const std::vector<std::int64_t>& shape = encoderOutput->shape();
    if (shape.size() != 3)
        return fail(processingFailed(
            fmt::format("Invalid encoder output shape: [{}]", fmt::join(shape, ", "))));
    if (shape[0] != 1)
        return fail(processingFailed(fmt::format("Unsupported batch dimension: {}", shape[0])));

    EncoderFrameView view;
    if (shape[1] == expectedHiddenSize) {
        view.hiddenAxis_ = 1;
        view.timeAxis_ = 2;
    } else if (shape[2] == expectedHiddenSize) {
        view.hiddenAxis_ = 2;
        view.timeAxis_ = 1;
    } else {
        return fail(processingFailed(fmt::format("Encoder hidden size mismatch: [{}], expected {}",
                                                 fmt::join(shape, ", "), expectedHiddenSize)));
    }
    const std::vector<std::int64_t>& strides = encoderOutput->strides();
    view.timeStride_ = strides[static_cast<std::size_t>(view.timeAxis_)];
    view.hiddenStride_ = strides[static_cast<std::size_t>(view.hiddenAxis_)];
    const std::int64_t timeExtent = shape[static_cast<std::size_t>(view.timeAxis_)];
    view.count_ = std::min(timeExtent, validLength);
    if (view.count_ < 1)
        return fail(processingFailed("Encoder output has no frames"));
    if (encoderOutput->dataType() != MultiArrayDataType::Float32) {
        return fail(processingFailed(fmt::format("Unsupported encoder output type: {}",
                                                 dataTypeName(encoderOutput->dataType()))));
    }
    // A reversed time axis would start at its last row; the array layer keeps strides
    // non-negative, so this stays 0 for every array it can make.
    view.timeBaseOffset_ = view.timeStride_ < 0 ? view.timeStride_ * (timeExtent - 1) : 0;
    view.hiddenSize_ = expectedHiddenSize;
    view.basePointer_ = encoderOutput->dataAs<float>();
    view.array_ = std::move(encoderOutput);
    return view;
}

Result<void> EncoderFrameView::copyFrame(std::int64_t index, std::span<float> destination,
                                         std::int64_t destinationStride) const {
    if (index < 0 || index >= count_)
        return fail(processingFailed(fmt::format("Encoder frame index out of range: {}", index)));
    const std::int64_t sourceOffset = index * timeStride_ + timeBaseOffset_;
    if (hiddenStride_ == 0)
        return fail(processingFailed("Invalid hidden stride: 0"));
    if (!fitsInt32(hiddenSize_))
        return fail(processingFailed("Hidden size exceeds supported range"));
    if (!fitsInt32(hiddenStride_))
        return fail(processingFailed("Hidden stride exceeds supported range"));
    if (!fitsInt32(destinationStride))
        return fail(processingFailed("Destination stride exceeds supported range"));
    // The caller's buffer must hold every value written at its stride; the source side is
    // guaranteed by the array, whose shape and strides stay inside its storage.
    const auto destinationSize = static_cast<std::int64_t>(destination.size());
    if (destinationStride < 1 ||
        (hiddenSize_ > 0 && (hiddenSize_ - 1) * destinationStride >= destinationSize)) {
        return fail(processingFailed(fmt::format(
            "Destination stride {} does not fit the destination buffer", destinationStride)));
    }
    const float* source = basePointer_ + sourceOffset;
    float* target = destination.data();
    if (hiddenStride_ == 1 && destinationStride == 1) {
        if (target != source)
            std::memmove(target, source, static_cast<std::size_t>(hiddenSize_) * sizeof(float));
        return {};
    }
    for (std::int64_t h = 0; h < hiddenSize_; ++h)
        target[h * destinationStride] = source[h * hiddenStride_];
    return {};
}

}  // namespace korvane::speech
