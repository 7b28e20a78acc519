#include "platform/ml/runtime/ops/spatial_padding.h"

#include <fmt/core.h>

namespace korvane::platform::ml::runtime::ops {

namespace {

Result<std::vector<std::int64_t>> perDim(const OpCall& call, std::string_view name,
                                         std::size_t dims, std::int64_t fallback,
                                         std::size_t factor = 1) {
    KORVANE_TRY(values,
                call.integers(name, std::vector<std::int64_t>(dims * factor, fallback)));
    if (values.size() != dims * factor) {
        return fail(call.invalid(fmt::format("\"{}\" needs {} values, has {}", name,
                                             dims * factor, values.size())));
    }
    return values;
}

}  // namespace

Result<SpatialWindow> resolveWindow(const OpCall& call, std::vector<std::int64_t> input,
                                    std::vector<std::int64_t> kernel, bool withDilations,
                                    std::optional<std::string> defaultPadType) {
    SpatialWindow window;
    const std::size_t dims = input.size();
    if (kernel.size() != dims) {
        return fail(call.invalid(fmt::format("kernel has {} spatial dims, input has {}",
                                             kernel.size(), dims)));
    }
    window.input = std::move(input);
    window.kernel = std::move(kernel);
    KORVANE_TRY(strides, perDim(call, "strides", dims, 1));
    window.strides = std::move(strides);
    if (withDilations) {
        KORVANE_TRY(dilations, perDim(call, "dilations", dims, 1));
        window.dilations = std::move(dilations);
    } else {
        window.dilations.assign(dims, 1);
    }
    KORVANE_TRY(padType, call.string("pad_type", defaultPadType));
    window.before.assign(dims, 0);
    window.after.assign(dims, 0);
    window.output.assign(dims, 0);
    for (std::size_t i = 0; i < dims; ++i) {
        if (window.strides[i] < 1 || window.dilations[i] < 1 || window.kernel[i] < 1) {
            return fail(call.invalid("strides, dilations and kernel sizes must be at least 1"));
        }
    }
    if (padType == "custom") {
        KORVANE_TRY(pad, perDim(call, "pad", dims, 0, 2));
        for (std::size_t i = 0; i < dims; ++i) {
            if (pad[2 * i] < 0 || pad[2 * i + 1] < 0) {
                return fail(call.invalid("padding must not be negative"));
            }
            window.before[i] = pad[2 * i];
            window.after[i] = pad[2 * i + 1];
        }
    } else if (padType == "same" || padType == "same_lower") {
        if (padType == "same_lower" && call.opset() < Opset::iOS16) {
            return fail(call.invalid("pad type \"same_lower\" needs the iOS16 opset"));
        }
        for (std::size_t i = 0; i < dims; ++i) {
            const std::int64_t d = window.input[i];
            const std::int64_t s = window.strides[i];
            const std::int64_t effective = (window.kernel[i] - 1) * window.dilations[i] + 1;
            const std::int64_t out = (d + s - 1) / s;
            const std::int64_t total = std::max<std::int64_t>(0, (out - 1) * s + effective - d);
            const std::int64_t small = total / 2;
            window.before[i] = padType == "same" ? small : total - small;
            window.after[i] = total - window.before[i];
        }
    } else if (padType != "valid") {
        return fail(call.invalid(fmt::format("unknown pad type \"{}\"", padType)));
    }
    for (std::size_t i = 0; i < dims; ++i) {
        const std::int64_t effective = (window.kernel[i] - 1) * window.dilations[i] + 1;
        const std::int64_t span = window.input[i] + window.before[i] + window.after[i] - effective;
        if (span < 0) {
            return fail(call.invalid(fmt::format(
                "window of {} does not fit input size {} with padding", effective,
                window.input[i])));
        }
        window.output[i] = span / window.strides[i] + 1;
    }
    return window;
}

}  // namespace korvane::platform::ml::runtime::ops
