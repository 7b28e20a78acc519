// Moves between the spatial dims and the channel or batch dim of [N, C, H, W] tensors:
// depth_to_space / space_to_depth (TensorFlow's "DCR" order: the block position is the outer part
// of the channel), pixel_shuffle / pixel_unshuffle (PyTorch's "CRD" order: the block position is
// the inner part), and space_to_batch / batch_to_space (TensorFlow's order, the block position is
// the outer part of the batch). All are pure data movement, so every whole-byte dtype moves
// exactly. Block sizes must be at least 1 and divide the dims they split; sizes that would
// overflow are rejected before anything is allocated.

#include <fmt/core.h>

#include <exception>
#include <vector>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

Result<Tensor> rank4Input(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    if (x.rank() != 4 || x.dtype() == DType::String) {
        return fail(
            call.invalid(fmt::format("input \"x\" must be a rank-4 numeric tensor, is {} {}",
                                     dtypeName(x.dtype()), shapeText(x.shape()))));
    }
    return x;
}

// a * b, or an error when it does not fit in 64 bits.
Result<std::int64_t> times(const OpCall& call, std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        return fail(call.invalid("the output size is too large"));
    }
    return result;
}

// A block size input: a single integer of at least 1.
Result<std::int64_t> blockInput(const OpCall& call, std::string_view name) {
    KORVANE_TRY(block, call.integer(name));
    if (block < 1) {
        return fail(
            call.invalid(fmt::format("input \"{}\" must be at least 1, is {}", name, block)));
    }
    return block;
}

// Dim `axis` of x divided by `divisor`, which must divide it.
Result<std::int64_t> quotient(const OpCall& call, const Tensor& x, std::int64_t axis,
                              std::int64_t divisor, std::string_view name) {
    if (x.dim(axis) % divisor != 0) {
        return fail(call.invalid(fmt::format("dim {} of x ({}) is not divisible by {} from \"{}\"",
                                             axis, x.dim(axis), divisor, name)));
    }
    return x.dim(axis) / divisor;
}

// Room for one source offset per output element; a size that cannot be allocated is an error,
// not an abort.
Result<std::vector<std::int64_t>> offsetTable(const OpCall& call, const Shape& shape) {
    const std::int64_t count = elementCount(shape);
    if (count < 0) {
        return fail(call.invalid("the output size is too large"));
    }
    try {
        return std::vector<std::int64_t>(static_cast<std::size_t>(count));
    } catch (const std::exception&) {
        return fail(
            call.invalid(fmt::format("no memory for an output of shape {}", shapeText(shape))));
    }
}

// Channels to space: `dcr` picks depth_to_space's order (channel = block · C' + c) over
// pixel_shuffle's (channel = c · b² + block).
Result<Outputs> runToSpace(const OpCall& call, std::string_view factorName, bool dcr) {
    KORVANE_TRY(x, rank4Input(call));
    KORVANE_TRY(b, blockInput(call, factorName));
    KORVANE_TRY(area, times(call, b, b));
    KORVANE_TRY(c, quotient(call, x, 1, area, factorName));
    const std::int64_t n = x.dim(0), h = x.dim(2), w = x.dim(3);
    KORVANE_TRY(outH, times(call, h, b));
    KORVANE_TRY(outW, times(call, w, b));
    const std::int64_t plane = h * w;
    // Output walked as [n, c, h, i, w, j] reading x[n, channel(c, i, j), h, w].
    const std::int64_t cStride = dcr ? plane : area * plane;
    const std::int64_t iStride = dcr ? b * c * plane : b * plane;
    const std::int64_t jStride = dcr ? c * plane : plane;
    KORVANE_TRY(out, copyStrided(x, {n, c, h, b, w, b},
                                 {x.dim(1) * plane, cStride, w, iStride, 1, jStride}, 0));
    return oneOutput(out.reshaped({n, c, outH, outW}));
}

// Space to channels, the inverse of runToSpace.
Result<Outputs> runToDepth(const OpCall& call, std::string_view factorName, bool dcr) {
    KORVANE_TRY(x, rank4Input(call));
    KORVANE_TRY(b, blockInput(call, factorName));
    KORVANE_TRY(area, times(call, b, b));
    KORVANE_TRY(h, quotient(call, x, 2, b, factorName));
    KORVANE_TRY(w, quotient(call, x, 3, b, factorName));
    const std::int64_t n = x.dim(0), c = x.dim(1);
    KORVANE_TRY(outC, times(call, c, area));
    const std::int64_t width = x.dim(3);
    const std::int64_t plane = x.dim(2) * width;
    const std::int64_t nStride = c * plane;
    // Output walked as [n, i, j, c, h, w] (DCR) or [n, c, i, j, h, w] (CRD), reading
    // x[n, c, h·b + i, w·b + j].
    Shape shape = dcr ? Shape{n, b, b, c, h, w} : Shape{n, c, b, b, h, w};
    std::vector<std::int64_t> strides =
        dcr ? std::vector<std::int64_t>{nStride, width, 1, plane, b * width, b}
            : std::vector<std::int64_t>{nStride, plane, width, 1, b * width, b};
    KORVANE_TRY(out, copyStrided(x, shape, strides, 0));
    return oneOutput(out.reshaped({n, outC, h, w}));
}

// A [2] vector of sizes of at least `minimum`.
Result<std::vector<std::int64_t>> pairInput(const OpCall& call, std::string_view name,
                                            std::size_t count, std::int64_t minimum) {
    KORVANE_TRY(values, call.integers(name));
    if (values.size() != count) {
        return fail(call.invalid(
            fmt::format("input \"{}\" must hold {} values, holds {}", name, count, values.size())));
    }
    for (const auto value : values) {
        if (value < minimum) {
            return fail(call.invalid(fmt::format(
                "input \"{}\" holds {}, below the least allowed {}", name, value, minimum)));
        }
    }
    return values;
}

// out[(i0·b1 + i1)·N + n, c, h, w] = padded[n, c, h·b0 + i0, w·b1 + i1], zeros in the padding.
Result<Outputs> runSpaceToBatch(const OpCall& call) {
    KORVANE_TRY(x, rank4Input(call));
    KORVANE_TRY(block, pairInput(call, "block_shape", 2, 1));
    KORVANE_TRY(pads, pairInput(call, "paddings", 4, 0));
    const std::int64_t n = x.dim(0), c = x.dim(1), h = x.dim(2), w = x.dim(3);
    const std::int64_t b0 = block[0], b1 = block[1];
    std::int64_t paddedH = 0, paddedW = 0;
    if (__builtin_add_overflow(h, pads[0], &paddedH) ||
        __builtin_add_overflow(paddedH, pads[1], &paddedH) ||
        __builtin_add_overflow(w, pads[2], &paddedW) ||
        __builtin_add_overflow(paddedW, pads[3], &paddedW)) {
        return fail(call.invalid("the padded size is too large"));
    }
    if (paddedH % b0 != 0 || paddedW % b1 != 0) {
        return fail(call.invalid(
            fmt::format("padded size ({}, {}) is not divisible by block_shape", paddedH, paddedW)));
    }
    KORVANE_TRY(blocks, times(call, b0, b1));
    KORVANE_TRY(outN, times(call, n, blocks));
    const Shape outShape = {outN, c, paddedH / b0, paddedW / b1};
    KORVANE_TRY(offsets, offsetTable(call, outShape));
    const std::int64_t oh = outShape[2], ow = outShape[3];
    std::size_t k = 0;
    for (std::int64_t batch = 0; batch < outN; ++batch) {
        const std::int64_t source = batch % n;
        const std::int64_t i0 = batch / n / b1, i1 = batch / n % b1;
        for (std::int64_t ch = 0; ch < c; ++ch) {
            for (std::int64_t y = 0; y < oh; ++y) {
                const std::int64_t row = y * b0 + i0 - pads[0];
                for (std::int64_t xx = 0; xx < ow; ++xx) {
                    const std::int64_t col = xx * b1 + i1 - pads[2];
                    const bool inside = row >= 0 && row < h && col >= 0 && col < w;
                    offsets[k++] = inside ? ((source * c + ch) * h + row) * w + col : -1;
                }
            }
        }
    }
    return oneOutput(copyOffsets(x, outShape, offsets));
}

// out[n, c, y, x] = x[(i0·b1 + i1)·N + n, c, h, w] where h·b0 + i0 = y + crop_top and
// w·b1 + i1 = x + crop_left.
Result<Outputs> runBatchToSpace(const OpCall& call) {
    KORVANE_TRY(x, rank4Input(call));
    KORVANE_TRY(block, pairInput(call, "block_shape", 2, 1));
    KORVANE_TRY(crops, pairInput(call, "crops", 4, 0));
    const std::int64_t b0 = block[0], b1 = block[1];
    KORVANE_TRY(blocks, times(call, b0, b1));
    if (x.dim(0) % blocks != 0) {
        return fail(call.invalid(
            fmt::format("batch {} of x is not divisible by block_shape {}x{}", x.dim(0), b0, b1)));
    }
    const std::int64_t n = x.dim(0) / blocks, c = x.dim(1), h = x.dim(2), w = x.dim(3);
    KORVANE_TRY(fullH, times(call, h, b0));
    KORVANE_TRY(fullW, times(call, w, b1));
    if (crops[0] >= fullH || crops[1] >= fullH - crops[0] || crops[2] >= fullW ||
        crops[3] >= fullW - crops[2]) {
        return fail(
            call.invalid(fmt::format("crops remove all of the {}x{} output", fullH, fullW)));
    }
    const std::int64_t oh = fullH - crops[0] - crops[1];
    const std::int64_t ow = fullW - crops[2] - crops[3];
    const Shape outShape = {n, c, oh, ow};
    KORVANE_TRY(offsets, offsetTable(call, outShape));
    std::size_t k = 0;
    for (std::int64_t batch = 0; batch < n; ++batch) {
        for (std::int64_t ch = 0; ch < c; ++ch) {
            for (std::int64_t y = 0; y < oh; ++y) {
                const std::int64_t row = y + crops[0];
                for (std::int64_t xx = 0; xx < ow; ++xx) {
                    const std::int64_t col = xx + crops[2];
                    const std::int64_t source = ((row % b0) * b1 + col % b1) * n + batch;
                    offsets[k++] = ((source * c + ch) * h + row / b0) * w + col / b1;
                }
            }
        }
    }
    return oneOutput(copyOffsets(x, outShape, offsets));
}

}  // namespace

void registerSpaceRearrangementOps(OpRegistry& registry) {
    registry.add("depth_to_space", Opset::iOS15,
                 [](const OpCall& call) { return runToSpace(call, "block_size", true); });
    registry.add("pixel_shuffle", Opset::iOS15,
                 [](const OpCall& call) { return runToSpace(call, "upscale_factor", false); });
    registry.add("space_to_depth", Opset::iOS15,
                 [](const OpCall& call) { return runToDepth(call, "block_size", true); });
    registry.add("pixel_unshuffle", Opset::iOS16,
                 [](const OpCall& call) { return runToDepth(call, "downscale_factor", false); });
    registry.add("space_to_batch", Opset::iOS15, runSpaceToBatch);
    registry.add("batch_to_space", Opset::iOS15, runBatchToSpace);
}

}  // namespace korvane::platform::ml::runtime::ops
