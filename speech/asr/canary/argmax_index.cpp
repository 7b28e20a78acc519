#include "speech/asr/canary/argmax_index.h"

#include <limits>

#include "platform/ml/multi_array.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

template <class Read>
std::int64_t argmaxOf(std::int64_t count, Read read) {
    float best = std::numeric_limits<float>::lowest();
    std::int64_t bestIndex = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const float value = read(i);
        if (value > best) {
            best = value;
            bestIndex = i;
        }
    }
    return bestIndex;
}

}  // namespace

std::int64_t argmaxIndex(const ml::MultiArray& array) {
    const std::int64_t count = array.count();
    if (array.isDense()) {
        if (const float* values = array.dataAs<float>())
            return argmaxOf(count, [values](std::int64_t i) { return values[i]; });
        if (const ml::Float16* values = array.dataAs<ml::Float16>())
            return argmaxOf(count, [values](std::int64_t i) { return values[i].toFloat(); });
    }
    return argmaxOf(count, [&array](std::int64_t i) {
        const auto offset = array.offsetOfLinear(i);
        return offset ? static_cast<float>(array.valueAtOffset(*offset))
                      : std::numeric_limits<float>::quiet_NaN();
    });
}

}  // namespace korvane::speech
