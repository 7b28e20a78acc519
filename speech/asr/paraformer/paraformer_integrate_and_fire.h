#pragma once

// Continuous integrate-and-fire: the encoder's rows (width values each) and one weight per row
// become one acoustic embedding per token. The weights accumulate; a step that brings the sum to
// 1.0 or more fires once, emitting what was gathered plus the completing part of its row, and
// keeps the remainder for the next token. A tail step of weight 0.45 over a row of zeros follows
// the last row. Single precision throughout. Pure function, safe from any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace korvane::speech {

// The embeddings, `width` values each, one after another (size = count × width).
// `hidden` holds alphas.size() rows.
std::vector<float> integrateAndFire(std::span<const float> hidden, std::span<const float> alphas,
                                    std::int64_t width);

}  // namespace korvane::speech
