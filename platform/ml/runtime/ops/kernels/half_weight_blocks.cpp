#include "platform/ml/runtime/ops/kernels/half_weight_blocks.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <string>

#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Every register tile's rows divide this (AVX-512's 12, AVX2's 6).
constexpr std::int64_t kTileRowsMultiple = 12;
constexpr std::int64_t kMaximumRows = 252;
constexpr std::int64_t kMaximumColumns = kHalfWeightColumnBlock;
constexpr std::int64_t kLargeCache = std::int64_t{1} << 20;

std::int64_t roundedDown(std::int64_t value, std::int64_t multiple) {
    return value / multiple * multiple;
}

// Blocks any kernel can run: whole tiles and panels, within the thread's buffers.
HalfWeightBlocks valid(HalfWeightBlocks blocks) {
    return {
        std::clamp(roundedDown(blocks.rows, kTileRowsMultiple), kTileRowsMultiple, kMaximumRows),
        std::clamp(roundedDown(blocks.columns, kHalfWeightPanelColumns), kHalfWeightPanelColumns,
                   kMaximumColumns)};
}

std::string firstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The first data or unified cache of level 2 that sysfs lists for the first processor.
std::int64_t levelTwoCacheFromSysfs() {
    for (int index = 0; index < 8; ++index) {
        const std::string folder =
            "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        if (firstLine(folder + "level") == "2" && firstLine(folder + "type") != "Instruction") {
            return parseCacheSize(firstLine(folder + "size"));
        }
    }
    return 0;
}

// The blocks in use, replaced as a whole only while no product runs; read by every product.
struct Chosen {
    Chosen() {
        const HalfWeightBlocks blocks = halfWeightBlocksFor(levelTwoCacheBytes());
        rows.store(blocks.rows, std::memory_order_relaxed);
        columns.store(blocks.columns, std::memory_order_relaxed);
    }
    std::atomic<std::int64_t> rows;
    std::atomic<std::int64_t> columns;
};

Chosen& chosen() {
    static Chosen blocks;
    return blocks;
}

}  // namespace

HalfWeightBlocks halfWeightBlocksFor(std::int64_t bytes) {
    if (bytes <= 0) {
        bytes = kLargeCache;
    }
    // Narrower blocks of sums cost only a read of the packed A per block of columns, in order
    // from L3; fewer rows cost a pass over the weights per block of rows.
    const std::int64_t columns = bytes >= kLargeCache ? kMaximumColumns : kMaximumColumns / 2;
    const std::int64_t bytesPerRow =
        (kHalfWeightDepthBlock + columns) * static_cast<std::int64_t>(sizeof(float));
    return valid({roundedDown(bytes / 2 / bytesPerRow, kTileRowsMultiple), columns});
}

std::int64_t parseCacheSize(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || value <= 0) {
        return 0;
    }
    const std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
    if (unit.empty()) {
        return value;
    }
    if (unit == "K") {
        return value << 10;
    }
    if (unit == "M") {
        return value << 20;
    }
    return 0;
}

std::int64_t levelTwoCacheBytes() {
    static const std::int64_t bytes = [] {
        if (const long size = sysconf(_SC_LEVEL2_CACHE_SIZE); size > 0) {
            return static_cast<std::int64_t>(size);
        }
        if (const std::int64_t size = levelTwoCacheFromSysfs(); size > 0) {
            return size;
        }
        return kLargeCache;
    }();
    return bytes;
}

HalfWeightBlocks halfWeightBlocks() {
    const Chosen& blocks = chosen();
    return {blocks.rows.load(std::memory_order_relaxed),
            blocks.columns.load(std::memory_order_relaxed)};
}

void useHalfWeightBlocks(HalfWeightBlocks blocks) {
    blocks = valid(blocks);
    chosen().rows.store(blocks.rows, std::memory_order_relaxed);
    chosen().columns.store(blocks.columns, std::memory_order_relaxed);
}

std::int64_t halfWeightRowBlock(const HalfWeightBlocks& blocks, std::int64_t rows) {
    if (rows <= blocks.rows) {
        return blocks.rows;
    }
    const std::int64_t count = (rows + blocks.rows - 1) / blocks.rows;
    const std::int64_t even = (rows + count - 1) / count;
    return (even + kTileRowsMultiple - 1) / kTileRowsMultiple * kTileRowsMultiple;
}

}  // namespace korvane::platform::ml::runtime::ops
