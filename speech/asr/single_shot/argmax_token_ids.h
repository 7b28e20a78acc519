#pragma once

// argmaxTokenIds: the token id of each frame of a score array shaped [1, frames, vocabulary]: the
// index of the largest score of the frame's row, the lowest index on ties. The single-shot
// recognisers read their greedy tokens with it. Scores are read by their element type: float32
// in place, float16 converted a row at a time, float64 and int32 element by element. Rows and
// columns follow the array's strides. A score array of another rank, an empty vocabulary or more
// frames asked for than the array holds is ASRError::processingFailed, never a read past the
// array. A float row holding NaN gives some id inside the row. Stateless; safe from any thread.

#include <cstdint>
#include <vector>

#include "core/result.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech {

Result<std::vector<std::int32_t>> argmaxTokenIds(const platform::ml::MultiArray& logits,
                                                 std::int64_t frameCount);

// The same into `ids` (resized to `frameCount`), with `scratch` holding one converted float16
// row: a caller that keeps both from call to call allocates nothing once they have grown.
Result<void> argmaxTokenIdsInto(const platform::ml::MultiArray& logits, std::int64_t frameCount,
                                std::vector<std::int32_t>& ids, std::vector<float>& scratch);

}  // namespace korvane::speech
