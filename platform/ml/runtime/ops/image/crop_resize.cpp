// crop_resize: cuts boxes out of [B, C, H, W] images and resizes each to target_height ×
// target_width bilinearly. Before iOS17 the boxes come as roi [N, 1, 4 or 5, 1, 1] (the 5-wide
// form starts with the image index; the 4-wide form applies every box to every image) and the
// output is [N, B or 1, C, th, tw]; from iOS17 they come as boxes [N, 4] with box_indices [N] and
// the output is [N, C, th, tw].
//
// A box is read in its box_coordinate_mode, scaled by spatial_scale (and by H − 1, W − 1 when the
// coordinates are normalised), and sampled with the sampling mode applied to the box's span
// instead of the image's: the span from start to end plays the part of the input's 0 .. in − 1,
// so ALIGN_CORNERS gives start + i·(end − start)/(t − 1) and a single sample takes the centre. A
// box whose end lies before its start is sampled in reverse. Samples off the image take pad_value
// (iOS16's input; 0 when absent). Image indices are checked against B.

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/image/resize_sampling.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

enum class BoxMode {
    cornersHeightFirst,
    cornersWidthFirst,
    centerSizeHeightFirst,
    centerSizeWidthFirst
};

Result<BoxMode> boxModeInput(const OpCall& call) {
    static constexpr std::array<std::pair<std::string_view, BoxMode>, 4> kModes{{
        {"CORNERS_HEIGHT_FIRST", BoxMode::cornersHeightFirst},
        {"CORNERS_WIDTH_FIRST", BoxMode::cornersWidthFirst},
        {"CENTER_SIZE_HEIGHT_FIRST", BoxMode::centerSizeHeightFirst},
        {"CENTER_SIZE_WIDTH_FIRST", BoxMode::centerSizeWidthFirst},
    }};
    KORVANE_TRY(name, call.string("box_coordinate_mode", "CORNERS_HEIGHT_FIRST"));
    for (const auto& [text, mode] : kModes) {
        if (text == name) {
            return mode;
        }
    }
    return fail(call.invalid(fmt::format("unknown box_coordinate_mode \"{}\"", name)));
}

// One box to cut: the image it reads and its corners (top, left, bottom, right) in pixels.
struct Box {
    std::int64_t image = 0;
    std::array<double, 4> corners{};
};

std::array<double, 4> toCorners(BoxMode mode, const std::array<double, 4>& v) {
    switch (mode) {
        case BoxMode::cornersHeightFirst:
            return v;
        case BoxMode::cornersWidthFirst:
            return {v[1], v[0], v[3], v[2]};
        case BoxMode::centerSizeHeightFirst:
            return {v[0] - v[2] / 2, v[1] - v[3] / 2, v[0] + v[2] / 2, v[1] + v[3] / 2};
        case BoxMode::centerSizeWidthFirst:
            return {v[1] - v[3] / 2, v[0] - v[2] / 2, v[1] + v[3] / 2, v[0] + v[2] / 2};
    }
    return v;
}

// The output positions along one image axis of `length` for the box span start .. end.
std::vector<AxisSample> boxSamples(SamplingMode mode, double start, double end, std::int64_t length,
                                   std::int64_t count) {
    const double span = std::fabs(end - start);
    const double direction = end < start ? -1.0 : 1.0;
    std::vector<AxisSample> samples(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double along = std::clamp(sourcePosition(mode, i, span + 1.0, count), 0.0, span);
        samples[static_cast<std::size_t>(i)] = sampleAt(start + direction * along, length, false);
    }
    return samples;
}

// The boxes of a call and the shape of the output's leading dims.
struct BoxSet {
    std::vector<Box> boxes;
    Shape leading;
};

Result<BoxSet> roiBoxes(const OpCall& call, const Tensor& x) {
    KORVANE_TRY(roi, floatInput(call, "roi"));
    const Shape& s = roi.shape();
    if (roi.rank() != 5 || s[1] != 1 || (s[2] != 4 && s[2] != 5) || s[3] != 1 || s[4] != 1) {
        return fail(call.invalid(
            fmt::format("input \"roi\" must be [N, 1, 4 or 5, 1, 1], is {}", shapeText(s))));
    }
    const std::int64_t width = s[2];
    const auto values = roi.toFloatVector();
    BoxSet set;
    for (std::int64_t n = 0; n < s[0]; ++n) {
        const float* row = values.data() + n * width;
        std::array<double, 4> v{};
        for (std::size_t j = 0; j < 4; ++j) {
            v[j] = row[width - 4 + static_cast<std::int64_t>(j)];
        }
        if (width == 5) {
            const float index = row[0];
            if (!(index >= 0.0f) || index >= static_cast<float>(x.dim(0)) ||
                index != std::floor(index)) {
                return fail(call.invalid(
                    fmt::format("roi {} names image {} of a batch of {}", n, index, x.dim(0))));
            }
            set.boxes.push_back({static_cast<std::int64_t>(index), v});
        } else {
            for (std::int64_t b = 0; b < x.dim(0); ++b) {
                set.boxes.push_back({b, v});
            }
        }
    }
    set.leading = {s[0], width == 5 ? 1 : x.dim(0)};
    return set;
}

Result<BoxSet> indexedBoxes(const OpCall& call, const Tensor& x, bool normalized) {
    KORVANE_TRY(boxes, call.tensor("boxes"));
    if (boxes.rank() != 2 || boxes.dim(1) != 4 ||
        (!isFloat(boxes.dtype()) && boxes.dtype() != DType::UInt16)) {
        return fail(call.invalid(
            fmt::format("input \"boxes\" must be fp16, fp32 or uint16 [N, 4], is {} {}",
                        dtypeName(boxes.dtype()), shapeText(boxes.shape()))));
    }
    if (normalized && !isFloat(boxes.dtype())) {
        return fail(call.invalid("normalized_coordinates needs fp16 or fp32 boxes"));
    }
    const std::int64_t n = boxes.dim(0);
    std::vector<std::int64_t> indices(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        indices[static_cast<std::size_t>(i)] = i;
    }
    if (auto given = call.optionalTensor("box_indices")) {
        if (given->count() != n || given->dtype() == DType::String || isFloat(given->dtype())) {
            return fail(
                call.invalid(fmt::format("input \"box_indices\" must hold {} integers", n)));
        }
        indices = given->toInt64Vector();
    }
    BoxSet set;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t image = indices[static_cast<std::size_t>(i)];
        if (image < 0 || image >= x.dim(0)) {
            return fail(call.invalid(fmt::format("box_indices[{}] = {} is outside the batch of {}",
                                                 i, image, x.dim(0))));
        }
        std::array<double, 4> v{};
        for (std::size_t j = 0; j < 4; ++j) {
            v[j] = boxes.doubleAt(i * 4 + static_cast<std::int64_t>(j));
        }
        set.boxes.push_back({image, v});
    }
    set.leading = {n};
    return set;
}

Result<Outputs> runCropResize(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    if (x.rank() != 4 || x.dim(2) < 1 || x.dim(3) < 1) {
        return fail(call.invalid(fmt::format(
            "input \"x\" must be a non-empty [B, C, H, W] image, is {}", shapeText(x.shape()))));
    }
    KORVANE_TRY(th, call.integer("target_height", 1));
    KORVANE_TRY(tw, call.integer("target_width", 1));
    if (th < 1 || tw < 1) {
        return fail(call.invalid(fmt::format(
            "inputs \"target_height\" and \"target_width\" must be at least 1, are {} and {}", th,
            tw)));
    }
    KORVANE_TRY(normalized, call.flag("normalized_coordinates", false));
    KORVANE_TRY(spatialScale, call.number("spatial_scale", 1.0f));
    KORVANE_TRY(padValue, call.number("pad_value", 0.0f));
    KORVANE_TRY(boxMode, boxModeInput(call));
    KORVANE_TRY(samplingMode, samplingModeInput(call));
    Result<BoxSet> read =
        call.opset() >= Opset::iOS17 ? indexedBoxes(call, x, normalized) : roiBoxes(call, x);
    if (!read) {
        return fail(read.error());
    }
    const BoxSet& set = *read;
    const std::int64_t c = x.dim(1), h = x.dim(2), w = x.dim(3);
    Shape shape = set.leading;
    shape.insert(shape.end(), {c, th, tw});
    KORVANE_TRY(out, newFloat(shape));
    const Tensor input = x.toFloat32();
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    std::vector<float> rows;
    for (std::size_t k = 0; k < set.boxes.size(); ++k) {
        const Box& box = set.boxes[k];
        auto corners = toCorners(boxMode, box.corners);
        for (std::size_t j = 0; j < 4; ++j) {
            corners[j] *= spatialScale;
            if (normalized) {
                corners[j] *= static_cast<double>(j % 2 == 0 ? h - 1 : w - 1);
            }
        }
        const auto rowSamples = boxSamples(samplingMode, corners[0], corners[2], h, th);
        const auto columnSamples = boxSamples(samplingMode, corners[1], corners[3], w, tw);
        rows.assign(static_cast<std::size_t>(c * th * w), 0.0f);
        interpolateBlock(source + box.image * c * h * w, rows.data(), c, h, w, rowSamples,
                         padValue);
        interpolateBlock(rows.data(), target + static_cast<std::int64_t>(k) * c * th * tw, c * th,
                         w, std::int64_t{1}, columnSamples, padValue);
    }
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerCropResizeOps(OpRegistry& registry) {
    registry.add("crop_resize", Opset::iOS15, guardedKernel(runCropResize));
}

}  // namespace korvane::platform::ml::runtime::ops
