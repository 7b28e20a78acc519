#include "speech/diarization/offline/log_sum_exp.h"

#include <cmath>
#include <limits>

namespace korvane::speech {

float logSumExp(std::span<const float> values) {
    if (values.empty())
        return -std::numeric_limits<float>::infinity();
    float maximum = values[0];
    for (const float value : values) {
        // NaN never replaces the maximum, so it only spoils the sum below.
        if (value > maximum)
            maximum = value;
    }
    float sum = 0;
    for (const float value : values)
        sum += std::exp(value - maximum);
    return maximum + std::log(sum);
}

}  // namespace korvane::speech
