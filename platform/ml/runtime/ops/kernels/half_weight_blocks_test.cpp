#include "platform/ml/runtime/ops/kernels/half_weight_blocks.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace korvane::platform::ml::runtime::ops {
namespace {

constexpr std::int64_t kKib = 1024;

TEST(HalfWeightBlocks, LargeCachesKeepTheLargestBlocksAndSmallOnesFitInHalf) {
    const struct {
        std::int64_t bytes;
        HalfWeightBlocks blocks;
    } table[] = {
        // Unknown: as a 1 MiB cache.
        {0, {252, 256}},
        {1024 * kKib, {252, 256}},
        {2048 * kKib, {252, 256}},
        {512 * kKib, {168, 128}},
        {256 * kKib, {84, 128}},
        // Too small for a block of whole tiles: the smallest there is.
        {16 * kKib, {12, 128}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(fmt::format("{} bytes", row.bytes));
        const HalfWeightBlocks blocks = halfWeightBlocksFor(row.bytes);
        EXPECT_EQ(blocks, row.blocks);
        if (row.bytes >= 64 * kKib) {
            // A's block over one depth block and its sums, in half the cache.
            EXPECT_LE(blocks.rows * (256 + blocks.columns) * 4, row.bytes / 2);
        }
    }
}

TEST(HalfWeightBlocks, RowsSplitEvenlyIntoWholeTiles) {
    const struct {
        HalfWeightBlocks blocks;
        std::int64_t rows;
        std::int64_t rowBlock;
    } table[] = {
        {{252, 256}, 250, 252},
        {{252, 256}, 1, 252},
        // Two blocks of 132 rather than one of 252 and one of 8.
        {{252, 256}, 260, 132},
        {{168, 128}, 250, 132},
        {{168, 128}, 168, 168},
        {{168, 128}, 169, 96},
        {{12, 32}, 25, 12},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(fmt::format("{} rows in blocks of {}", row.rows, row.blocks.rows));
        const std::int64_t rowBlock = halfWeightRowBlock(row.blocks, row.rows);
        EXPECT_EQ(rowBlock, row.rowBlock);
        EXPECT_LE(rowBlock, row.blocks.rows);
        EXPECT_EQ(rowBlock % 12, 0);
    }
}

TEST(HalfWeightBlocks, CacheSizesAreReadAsSysfsWritesThem) {
    const struct {
        const char* text;
        std::int64_t bytes;
    } table[] = {
        {"512K", 512 * kKib},
        {"1024K", 1024 * kKib},
        {"8M", 8192 * kKib},
        {"524288", 524288},
        {"", 0},
        {"K", 0},
        {"12Q", 0},
        {"-4K", 0},
        {"0K", 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(parseCacheSize(row.text), row.bytes);
    }
}

TEST(HalfWeightBlocks, ProductsUseTheBlocksGivenUntilReplaced) {
    const HalfWeightBlocks chosen = halfWeightBlocks();
    EXPECT_EQ(chosen, halfWeightBlocksFor(levelTwoCacheBytes()));
    useHalfWeightBlocks({168, 128});
    EXPECT_EQ(halfWeightBlocks(), (HalfWeightBlocks{168, 128}));
    // Blocks no kernel runs are made whole tiles and panels within its buffers.
    useHalfWeightBlocks({100, 1000});
    EXPECT_EQ(halfWeightBlocks(), (HalfWeightBlocks{96, 256}));
    useHalfWeightBlocks(chosen);
    EXPECT_EQ(halfWeightBlocks(), chosen);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime::ops
