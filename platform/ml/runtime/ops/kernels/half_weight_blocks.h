#pragma once

// The blocks the half-weight kernel (half_weight_kernel.h) cuts a product A · Wᵀ into, chosen
// from the size of the processor's level-2 cache: a block of up to `rows` rows of A packed over
// one depth block (rows · kHalfWeightDepthBlock floats) and the block of sums it makes with
// `columns` of W's rows (rows · columns floats) are kept in L2 together while the weights stream
// past them, so both are sized to fit in half of it and leave the other half to the weights.
// Blocks only change where the products' sums come from, never their values: each sum meets the
// depth blocks in the same order whatever the blocks.

#include <cstdint>
#include <string_view>

namespace korvane::platform::ml::runtime::ops {

struct HalfWeightBlocks {
    // A multiple of every register tile's rows (12), at most 252.
    std::int64_t rows;
    // A multiple of a weight panel's rows (32), at most 256.
    std::int64_t columns;

    bool operator==(const HalfWeightBlocks&) const = default;
};

// The blocks for a level-2 cache of `bytes` per core: 252 rows by 256 columns from 1 MiB up (a
// 10 s encoder's 250 frames in one block), else 128 columns and as many rows as fit.
HalfWeightBlocks halfWeightBlocksFor(std::int64_t bytes);

// The level-2 cache of one core in bytes, read once: from sysconf, else from sysfs, else 1 MiB.
std::int64_t levelTwoCacheBytes();

// A sysfs cache size ("512K", "1M", "524288"), or 0 where it is not one.
std::int64_t parseCacheSize(std::string_view text);

// The blocks products use: halfWeightBlocksFor(levelTwoCacheBytes()) unless replaced.
HalfWeightBlocks halfWeightBlocks();

// Makes later products use `blocks` (as halfWeightBlocksFor makes them), so that a benchmark can
// measure another processor's choice and a test can check every choice's sums. Only while no
// product runs: A packed under one choice is multiplied under the same one.
void useHalfWeightBlocks(HalfWeightBlocks blocks);

// The rows of A's blocks in a product over `rows` rows: the rows split evenly into as few blocks
// of at most blocks.rows as hold them, rounded up to whole tiles (250 rows as one block of 252,
// or two of 132 rather than 168 and a short 82).
std::int64_t halfWeightRowBlock(const HalfWeightBlocks& blocks, std::int64_t rows);

}  // namespace korvane::platform::ml::runtime::ops
