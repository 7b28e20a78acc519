#pragma once

// ChatterboxTable: a tensor of a Chatterbox asset file seen as a two-dimensional table of 32-bit
// floats, row after row in file order (rows x cols values). Embedding tables look up one row per
// token id; the voice's conditioning and prompt features are tables too. Plain value, read-only
// once loaded.

#include <cstdint>
#include <vector>

namespace korvane::speech {

struct ChatterboxTable {
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    std::vector<float> values;

    bool operator==(const ChatterboxTable&) const = default;
};

}  // namespace korvane::speech
