#pragma once

// logSumExp: ln of the sum of exp(x) over a list of 32-bit floats, computed stably as m +
// ln(sum of exp(x - m)) with m the largest value, all in 32-bit floats. An empty list gives minus
// infinity; a list holding +infinity gives NaN (inf - inf), as the segmentation stage expects of
// a model that never gives one. Pure; any thread. (Its companion l2Normalize lives in
// speech/diarization/l2_normalize.h.)

#include <span>

namespace korvane::speech {

float logSumExp(std::span<const float> values);

}  // namespace korvane::speech
