// Image resizing over the last two dims (leading dims are batch): upsample_nearest_neighbor,
// resize_nearest_neighbor, upsample_bilinear (align_corners, and from iOS16 half_pixel_centers),
// resize_bilinear with its five sampling modes, resize (iOS17: any number of trailing dims,
// linear or nearest) and crop. Bilinear resizing runs as one linear pass per axis, which is the
// separable form of bilinear interpolation; source positions are clamped into the input. Nearest
// resizing copies elements, so it is exact for every dtype. Output sizes below 1 are rejected.

#include <fmt/core.h>

#include <cmath>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/image/resize_sampling.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// x: fp16 or fp32 of rank 3 or more.
Result<Tensor> resizableImageInput(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    if (x.rank() < 3 || x.dim(-1) < 1 || x.dim(-2) < 1) {
        return fail(call.invalid(
            fmt::format("input \"x\" must have rank 3 or more and a non-empty image, has shape {}",
                        shapeText(x.shape()))));
    }
    return x;
}

// A target size input: a whole number of at least 1.
Result<std::int64_t> sizeInput(const OpCall& call, std::string_view name,
                               std::optional<std::int64_t> fallback = {}) {
    KORVANE_TRY(size, call.integer(name, fallback));
    if (size < 1) {
        return fail(
            call.invalid(fmt::format("input \"{}\" must be at least 1, is {}", name, size)));
    }
    return size;
}

// A scale factor input (default 1) and the output length floor(length · scale) it gives.
struct Scale {
    double factor = 1.0;
    std::int64_t length = 0;
};

Result<Scale> scaleInput(const OpCall& call, std::string_view name, std::int64_t length) {
    KORVANE_TRY(factor, call.number(name, 1.0f));
    const double scaled = std::floor(static_cast<double>(length) * factor);
    if (!(factor > 0.0f) || !std::isfinite(factor) || scaled > 1e15) {
        return fail(call.invalid(
            fmt::format("input \"{}\" must be a positive scale, is {}", name, factor)));
    }
    if (scaled < 1.0) {
        return fail(
            call.invalid(fmt::format("input \"{}\" of {} leaves an empty output", name, factor)));
    }
    return Scale{factor, static_cast<std::int64_t>(scaled)};
}

// Linear resize of float `x` along the given axes (each with its table), narrowed back to
// `type`. Integer results are rounded to the nearest whole number rather than truncated.
Result<Tensor> resizeLinear(
    const Tensor& x, DType type,
    const std::vector<std::pair<std::int64_t, std::vector<AxisSample>>>& axes) {
    KORVANE_TRY(wide, x.castTo(isFloat(type) ? DType::Float32 : DType::Float64));
    Tensor current = std::move(wide);
    for (const auto& [axis, samples] : axes) {
        KORVANE_TRY(next, interpolateAxis(current, axis, samples));
        current = std::move(next);
    }
    if (current.dtype() == DType::Float64) {
        for (double& value : current.mutableData<double>()) {
            value = std::round(value);
        }
    }
    return narrowTo(std::move(current), type);
}

// Nearest resize along the given axes (each with its source indices).
Result<Tensor> resizeNearest(
    const OpCall& call, const Tensor& x,
    const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>>& axes) {
    Tensor current = x;
    for (const auto& [axis, indices] : axes) {
        KORVANE_TRY(next, gatherAxis(call, current, axis, indices));
        current = std::move(next);
    }
    return current;
}

// Source index floor(i · in / out) of each output (exact in integers).
std::vector<std::int64_t> nearestIndices(std::int64_t inLength, std::int64_t outLength) {
    std::vector<std::int64_t> indices(static_cast<std::size_t>(outLength));
    for (std::int64_t i = 0; i < outLength; ++i) {
        const auto scaled = static_cast<__int128>(i) * inLength / outLength;
        indices[static_cast<std::size_t>(i)] =
            std::min(static_cast<std::int64_t>(scaled), inLength - 1);
    }
    return indices;
}

Result<Outputs> runUpsampleNearest(const OpCall& call) {
    KORVANE_TRY(x, resizableImageInput(call));
    KORVANE_TRY(height, scaleInput(call, "scale_factor_height", x.dim(-2)));
    KORVANE_TRY(width, scaleInput(call, "scale_factor_width", x.dim(-1)));
    // Source index floor(i / scale): an integer scale repeats every value `scale` times. The rule
    // for fractional scales is taken to be the same floor.
    const auto indices = [](const Scale& scale, std::int64_t inLength) {
        std::vector<std::int64_t> out(static_cast<std::size_t>(scale.length));
        for (std::int64_t i = 0; i < scale.length; ++i) {
            const double source = std::floor(static_cast<double>(i) / scale.factor);
            out[static_cast<std::size_t>(i)] =
                std::clamp<std::int64_t>(static_cast<std::int64_t>(source), 0, inLength - 1);
        }
        return out;
    };
    return oneOutput(resizeNearest(
        call, x,
        {{x.rank() - 2, indices(height, x.dim(-2))}, {x.rank() - 1, indices(width, x.dim(-1))}}));
}

Result<Outputs> runResizeNearest(const OpCall& call) {
    KORVANE_TRY(x, resizableImageInput(call));
    KORVANE_TRY(height, sizeInput(call, "target_size_height"));
    KORVANE_TRY(width, sizeInput(call, "target_size_width"));
    return oneOutput(resizeNearest(call, x,
                                   {{x.rank() - 2, nearestIndices(x.dim(-2), height)},
                                    {x.rank() - 1, nearestIndices(x.dim(-1), width)}}));
}

// Output sizes come from the scale factors, but the source positions are recomputed from the
// sizes: align_corners spreads the outputs over the input's first to last sample, half-pixel
// centres map pixel centres, and (iOS16, both off) position i·in/out.
Result<Outputs> runUpsampleBilinear(const OpCall& call) {
    KORVANE_TRY(x, resizableImageInput(call));
    KORVANE_TRY(height, scaleInput(call, "scale_factor_height", x.dim(-2)));
    KORVANE_TRY(width, scaleInput(call, "scale_factor_width", x.dim(-1)));
    KORVANE_TRY(alignCorners, call.flag("align_corners", true));
    SamplingMode mode =
        alignCorners ? SamplingMode::strictAlignCorners : SamplingMode::unalignCorners;
    if (call.opset() >= Opset::iOS16) {
        KORVANE_TRY(halfPixel, call.flag("half_pixel_centers", !alignCorners));
        if (alignCorners && halfPixel) {
            return fail(call.invalid("align_corners and half_pixel_centers cannot both be set"));
        }
        if (!alignCorners && !halfPixel) {
            mode = SamplingMode::defaultMode;
        }
    }
    return oneOutput(resizeLinear(x, x.dtype(),
                                  {{x.rank() - 2, resizeSamples(mode, x.dim(-2), height.length)},
                                   {x.rank() - 1, resizeSamples(mode, x.dim(-1), width.length)}}));
}

Result<Outputs> runResizeBilinear(const OpCall& call) {
    KORVANE_TRY(x, resizableImageInput(call));
    KORVANE_TRY(height, sizeInput(call, "target_size_height", 1));
    KORVANE_TRY(width, sizeInput(call, "target_size_width", 1));
    KORVANE_TRY(mode, samplingModeInput(call));
    return oneOutput(resizeLinear(x, x.dtype(),
                                  {{x.rank() - 2, resizeSamples(mode, x.dim(-2), height)},
                                   {x.rank() - 1, resizeSamples(mode, x.dim(-1), width)}}));
}

// The last `resized_dims` dims take the last entries of `shape` (0 keeps the input's size).
// Nearest-neighbour resizing uses resize_nearest_neighbor's floor(i · in / out) and ignores the
// sampling mode, which only places linear samples.
Result<Outputs> runResize(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    if (!isFloat(x.dtype()) && x.dtype() != DType::Int32) {
        return fail(call.invalid(
            fmt::format("input \"x\" must be fp16, fp32 or int32, is {}", dtypeName(x.dtype()))));
    }
    KORVANE_TRY(shape, call.integers("shape"));
    KORVANE_TRY(resizedDims, call.integer("resized_dims"));
    KORVANE_TRY(interpolation, call.string("interpolation_mode", "LINEAR"));
    KORVANE_TRY(mode, samplingModeInput(call));
    const auto k = static_cast<std::int64_t>(shape.size());
    if (k > x.rank() || resizedDims < 0 || resizedDims > k) {
        return fail(
            call.invalid(fmt::format("shape of {} entries with resized_dims {} does not fit x {}",
                                     k, resizedDims, shapeText(x.shape()))));
    }
    if (interpolation != "LINEAR" && interpolation != "NEAREST_NEIGHBOR") {
        return fail(call.invalid(fmt::format("unknown interpolation_mode \"{}\"", interpolation)));
    }
    std::vector<std::pair<std::int64_t, std::vector<AxisSample>>> linear;
    std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> nearest;
    for (std::int64_t d = 0; d < resizedDims; ++d) {
        const std::int64_t axis = x.rank() - resizedDims + d;
        const std::int64_t requested = shape[static_cast<std::size_t>(k - resizedDims + d)];
        if (requested < 0) {
            return fail(
                call.invalid(fmt::format("input \"shape\" holds a negative size {}", requested)));
        }
        const std::int64_t in = x.dim(axis);
        const std::int64_t out = requested == 0 ? in : requested;
        if (in < 1 && out != in) {
            return fail(call.invalid(fmt::format("cannot resize the empty dim {} of x", axis)));
        }
        if (out == in) {
            continue;
        }
        if (interpolation == "LINEAR") {
            linear.emplace_back(axis, resizeSamples(mode, in, out));
        } else {
            nearest.emplace_back(axis, nearestIndices(in, out));
        }
    }
    if (interpolation == "LINEAR") {
        return oneOutput(resizeLinear(x, x.dtype(), linear));
    }
    return oneOutput(resizeNearest(call, x, nearest));
}

Result<Outputs> runCrop(const OpCall& call) {
    KORVANE_TRY(x, resizableImageInput(call));
    std::vector<std::int64_t> strides = stridesOf(x.shape());
    Shape shape = x.shape();
    std::int64_t base = 0;
    const std::string_view names[] = {"crop_height", "crop_width"};
    for (std::size_t i = 0; i < 2; ++i) {
        KORVANE_TRY(amounts, call.integers(names[i]));
        const std::size_t axis = shape.size() - 2 + i;
        const std::int64_t length = shape[axis];
        if (amounts.size() != 2 || amounts[0] < 0 || amounts[1] < 0 || amounts[0] >= length ||
            amounts[1] >= length - amounts[0]) {
            return fail(call.invalid(fmt::format(
                "input \"{}\" must hold two amounts of at least 0 that leave part of {}", names[i],
                length)));
        }
        shape[axis] = length - amounts[0] - amounts[1];
        base += amounts[0] * strides[axis];
    }
    return oneOutput(copyStrided(x, shape, strides, base));
}

}  // namespace

void registerImageResizingOps(OpRegistry& registry) {
    registry.add("upsample_nearest_neighbor", Opset::iOS15, guardedKernel(runUpsampleNearest));
    registry.add("resize_nearest_neighbor", Opset::iOS15, guardedKernel(runResizeNearest));
    registry.add("upsample_bilinear", Opset::iOS15, guardedKernel(runUpsampleBilinear));
    registry.add("resize_bilinear", Opset::iOS15, guardedKernel(runResizeBilinear));
    registry.add("resize", Opset::iOS17, guardedKernel(runResize));
    registry.add("crop", Opset::iOS15, runCrop);
}

}  // namespace korvane::platform::ml::runtime::ops
