#include "speech/asr/single_shot/argmax_token_ids.h"

#include <fmt/core.h>

#include <span>

#include "platform/ml/float16.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/internal/row_argmax.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

std::int32_t argmaxOfStridedRow(const ml::MultiArray& logits, std::int64_t rowOffset,
                                std::int64_t width, std::int64_t columnStride) {
    std::int64_t best = 0;
    double bestValue = logits.valueAtOffset(rowOffset);
    for (std::int64_t index = 1; index < width; ++index) {
        const double value = logits.valueAtOffset(rowOffset + index * columnStride);
        if (value > bestValue || (bestValue != bestValue && value == value)) {
            bestValue = value;
            best = index;
        }
    }
    return static_cast<std::int32_t>(best);
}

Error argmaxShapeError(std::string detail) {
    return ASRError::processingFailed("Token scores " + std::move(detail)).toError();
}

}  // namespace

Result<void> argmaxTokenIdsInto(const ml::MultiArray& logits, std::int64_t frameCount,
                                std::vector<std::int32_t>& ids, std::vector<float>& scratch) {
    const auto& shape = logits.shape();
    if (shape.size() != 3)
        return fail(argmaxShapeError(fmt::format("have rank {}, expected 3", shape.size())));
    const std::int64_t frames = shape[1];
    const std::int64_t width = shape[2];
    if (frameCount < 0 || frameCount > frames) {
        return fail(
            argmaxShapeError(fmt::format("hold {} frames, {} were asked for", frames, frameCount)));
    }
    if (frameCount > 0 && (width <= 0 || shape[0] <= 0))
        return fail(argmaxShapeError("have no vocabulary"));
    ids.resize(static_cast<std::size_t>(frameCount));
    const std::int64_t rowStride = logits.strides()[1];
    const std::int64_t columnStride = logits.strides()[2];
    const bool contiguousRows = columnStride == 1;
    for (std::int64_t frame = 0; frame < frameCount; ++frame) {
        const std::int64_t offset = frame * rowStride;
        std::int32_t id = 0;
        if (contiguousRows && logits.dataType() == ml::MultiArrayDataType::Float32) {
            id = static_cast<std::int32_t>(
                internal::rowArgmax(logits.dataAs<float>() + offset, width));
        } else if (contiguousRows && logits.dataType() == ml::MultiArrayDataType::Float16) {
            scratch.resize(static_cast<std::size_t>(width));
            ml::convertToFloat32(
                std::span(logits.dataAs<ml::Float16>() + offset, static_cast<std::size_t>(width)),
                scratch);
            id = static_cast<std::int32_t>(internal::rowArgmax(scratch.data(), width));
        } else {
            id = argmaxOfStridedRow(logits, offset, width, columnStride);
        }
        ids[static_cast<std::size_t>(frame)] = id;
    }
    return {};
}

Result<std::vector<std::int32_t>> argmaxTokenIds(const ml::MultiArray& logits,
                                                 std::int64_t frameCount) {
    std::vector<std::int32_t> ids;
    std::vector<float> scratch;
    auto done = argmaxTokenIdsInto(logits, frameCount, ids, scratch);
    if (!done)
        return fail(done.error());
    return ids;
}

}  // namespace korvane::speech
