#include "platform/ml/runtime/ops/image/resize_sampling.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/ml/runtime/ops/data_movement.h"

namespace korvane::platform::ml::runtime::ops {

Result<SamplingMode> samplingModeInput(const OpCall& call) {
    static constexpr std::array<std::pair<std::string_view, SamplingMode>, 5> kModes{{
        {"STRICT_ALIGN_CORNERS", SamplingMode::strictAlignCorners},
        {"ALIGN_CORNERS", SamplingMode::alignCorners},
        {"DEFAULT", SamplingMode::defaultMode},
        {"OFFSET_CORNERS", SamplingMode::offsetCorners},
        {"UNALIGN_CORNERS", SamplingMode::unalignCorners},
    }};
    KORVANE_TRY(name, call.string("sampling_mode", "DEFAULT"));
    for (const auto& [text, mode] : kModes) {
        if (text == name) {
            return mode;
        }
    }
    return fail(call.invalid(fmt::format("unknown sampling_mode \"{}\"", name)));
}

double sourcePosition(SamplingMode mode, std::int64_t i, double inLength, std::int64_t outLength) {
    const auto index = static_cast<double>(i);
    const auto out = static_cast<double>(outLength);
    switch (mode) {
        case SamplingMode::strictAlignCorners:
            // A single output has no spacing; it takes the first position.
            return outLength == 1 ? 0.0 : index * (inLength - 1.0) / (out - 1.0);
        case SamplingMode::alignCorners:
            return outLength == 1 ? (inLength - 1.0) / 2.0 : index * (inLength - 1.0) / (out - 1.0);
        case SamplingMode::defaultMode:
            return index * inLength / out;
        case SamplingMode::offsetCorners: {
            const double spacing = std::max(1.0, inLength - 1.0) / out;
            return 0.5 * spacing + index * spacing;
        }
        case SamplingMode::unalignCorners:
            return (index + 0.5) * inLength / out - 0.5;
    }
    return 0.0;
}

AxisSample sampleAt(double position, std::int64_t length, bool clamp) {
    const auto last = static_cast<double>(length - 1);
    if (std::isnan(position)) {
        return AxisSample{0, 0, 0.0, true};
    }
    if (clamp) {
        position = std::clamp(position, 0.0, last);
    } else if (position < 0.0 || position > last) {
        return AxisSample{0, 0, 0.0, true};
    }
    const double floor = std::floor(position);
    const auto low = std::min(static_cast<std::int64_t>(floor), length - 1);
    return AxisSample{low, std::min(low + 1, length - 1), position - floor, false};
}

std::vector<AxisSample> resizeSamples(SamplingMode mode, std::int64_t inLength,
                                      std::int64_t outLength) {
    std::vector<AxisSample> samples(static_cast<std::size_t>(outLength));
    for (std::int64_t i = 0; i < outLength; ++i) {
        samples[static_cast<std::size_t>(i)] = sampleAt(
            sourcePosition(mode, i, static_cast<double>(inLength), outLength), inLength, true);
    }
    return samples;
}

Result<Tensor> interpolateAxis(const Tensor& x, std::int64_t axis,
                               const std::vector<AxisSample>& samples, double fill) {
    Shape shape = x.shape();
    const auto at = static_cast<std::size_t>(axis);
    const std::int64_t outer = product(shape, 0, at);
    const std::int64_t inner = product(shape, at + 1, shape.size());
    const std::int64_t inLength = shape[at];
    shape[at] = static_cast<std::int64_t>(samples.size());
    KORVANE_TRY(out, Tensor::zeros(x.dtype(), shape));
    if (out.count() == 0) {
        return out;
    }
    if (x.dtype() == DType::Float64) {
        interpolateBlock(x.data<double>().data(), out.mutableData<double>().data(), outer, inLength,
                         inner, samples, fill);
    } else {
        interpolateBlock(x.data<float>().data(), out.mutableData<float>().data(), outer, inLength,
                         inner, samples, static_cast<float>(fill));
    }
    return out;
}

Result<Tensor> gatherAxis(const OpCall& call, const Tensor& x, std::int64_t axis,
                          const std::vector<std::int64_t>& indices) {
    Shape shape = x.shape();
    const auto at = static_cast<std::size_t>(axis);
    const std::int64_t outer = product(shape, 0, at);
    const std::int64_t inner = product(shape, at + 1, shape.size());
    const std::int64_t inLength = shape[at];
    shape[at] = static_cast<std::int64_t>(indices.size());
    const std::int64_t count = elementCount(shape);
    if (count < 0) {
        return fail(call.invalid("the output size is too large"));
    }
    std::vector<std::int64_t> offsets;
    try {
        offsets.resize(static_cast<std::size_t>(count));
    } catch (const std::exception&) {
        return fail(
            call.invalid(fmt::format("no memory for an output of shape {}", shapeText(shape))));
    }
    std::size_t k = 0;
    for (std::int64_t o = 0; o < outer; ++o) {
        for (const std::int64_t index : indices) {
            const std::int64_t base = (o * inLength + index) * inner;
            for (std::int64_t j = 0; j < inner; ++j) {
                offsets[k++] = base + j;
            }
        }
    }
    return copyOffsets(x, shape, offsets);
}

}  // namespace korvane::platform::ml::runtime::ops
