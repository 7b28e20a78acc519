#include "speech/asr/internal/row_argmax.h"

namespace korvane::speech::internal {

namespace {

// Values are scanned in blocks whose maximum the vector unit takes; only the block that holds
// the row's maximum is scanned again for its first index.
constexpr std::int64_t kArgmaxBlock = 64;

float blockMaximum(const float* values, std::int64_t count) {
    float maximum = values[0];
    for (std::int64_t index = 1; index < count; ++index)
        maximum = values[index] > maximum ? values[index] : maximum;
    return maximum;
}

}  // namespace

std::int64_t rowArgmax(const float* row, std::int64_t width) {
    std::int64_t bestBlock = 0;
    float best = blockMaximum(row, width < kArgmaxBlock ? width : kArgmaxBlock);
    for (std::int64_t start = kArgmaxBlock; start < width; start += kArgmaxBlock) {
        const std::int64_t count = width - start < kArgmaxBlock ? width - start : kArgmaxBlock;
        const float maximum = blockMaximum(row + start, count);
        // Strictly greater: an equal maximum in a later block keeps the earlier index.
        if (maximum > best) {
            best = maximum;
            bestBlock = start;
        }
    }
    const std::int64_t end = bestBlock + kArgmaxBlock < width ? bestBlock + kArgmaxBlock : width;
    for (std::int64_t index = bestBlock; index < end; ++index) {
        if (row[index] == best)
            return index;
    }
    return bestBlock;
}

}  // namespace korvane::speech::internal
