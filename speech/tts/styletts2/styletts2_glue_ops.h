#pragma once

// StyleTTS2GlueOps: the array work done on the processor between the StyleTTS2 models: whole frame
// counts from duration logits, the token-to-frame alignment, matrix product (OpenBLAS sgemm) and
// transpose, the one-frame shift and the style blend. Matrices are flat row-major float lists.
// Sizes that break an operation's limits (lengths that do not match the dimensions, dimensions
// beyond a 32-bit integer, negative durations, style vectors of other than 256 values) are
// refused with invalidTensorShape naming the operation, never read past. Pure; any thread.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/result.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech::StyleTTS2GlueOps {

// Logits of shape [1, T, C] to T frame counts: the sum over C of the logistic function, rounded
// half away from zero, at least 1. Another rank is invalidTensorShape ("duration_logits",
// "[1, T, C]", the shape); a logit that is NaN is refused the same way.
Result<std::vector<int>> durations(const platform::ml::MultiArray& logits);

struct Alignment {
    // T rows by `frames` columns: row i holds ones at its token's frames.
    std::vector<float> matrix;
    std::int64_t frames = 0;
};
Result<Alignment> alignment(std::span<const int> durations);

// A (rows x inner) times B (inner x cols).
Result<std::vector<float>> matmul(std::span<const float> a, std::int64_t rows, std::int64_t inner,
                                  std::span<const float> b, std::int64_t cols);
// The cols x rows transpose of a rows x cols matrix.
Result<std::vector<float>> transpose(std::span<const float> matrix, std::int64_t rows,
                                     std::int64_t cols);
// Each row moved one column to the right, its first value repeated.
Result<std::vector<float>> shiftRight(std::span<const float> matrix, std::int64_t rows,
                                      std::int64_t cols);

struct MixedStyles {
    // alpha x sampled[0..127] + (1 - alpha) x reference[0..127]: the acoustic style.
    std::vector<float> reference;
    // beta x sampled[128..255] + (1 - beta) x reference[128..255]: the prosodic style.
    std::vector<float> prosody;
};
Result<MixedStyles> mixStyles(std::span<const float> sampled, std::span<const float> reference,
                              float alpha, float beta);

}  // namespace korvane::speech::StyleTTS2GlueOps
