// Activations: elementwise rules with scalar parameters, the per-channel prelu and
// softplus_parametric, gelu's three modes and softmax along an axis (max-subtracted for
// stability). All compute in float32 and return the dtype of x.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/elementwise_map.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/ops/kernels/vector_math.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

float sigmoid(float v) {
    return 1.0f / (1.0f + std::exp(-v));
}

Result<Outputs> runSigmoid(const OpCall& call, bool timesInput) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    KORVANE_TRY(out, mapFloatBlocks(std::move(x), [timesInput](float* values, std::size_t count) {
                    sigmoidInPlace(values, count, timesInput);
                }));
    return Outputs{std::move(out)};
}

// An activation whose rule reads up to two scalar parameters.
struct ScalarActivation {
    const char* name;
    const char* first;  // parameter names, null when unused
    const char* second;
    float (*fn)(float x, float alpha, float beta);
};

const ScalarActivation kActivations[] = {
    {"relu", nullptr, nullptr, [](float x, float, float) { return x > 0.0f ? x : 0.0f; }},
    {"relu6", nullptr, nullptr,
     [](float x, float, float) { return std::min(std::max(x, 0.0f), 6.0f); }},
    {"leaky_relu", "alpha", nullptr, [](float x, float a, float) { return x >= 0.0f ? x : a * x; }},
    {"elu", "alpha", nullptr,
     [](float x, float a, float) { return x > 0.0f ? x : a * (std::exp(x) - 1.0f); }},
    {"sigmoid_hard", "alpha", "beta",
     [](float x, float a, float b) { return std::min(std::max(a * x + b, 0.0f), 1.0f); }},
    {"softplus", nullptr, nullptr,
     [](float x, float, float) { return std::log1p(std::exp(-std::fabs(x))) + std::max(x, 0.0f); }},
    {"softsign", nullptr, nullptr, [](float x, float, float) { return x / (1.0f + std::fabs(x)); }},
    {"scaled_tanh", "alpha", "beta",
     [](float x, float a, float b) { return a * std::tanh(b * x); }},
    {"linear_activation", "alpha", "beta", [](float x, float a, float b) { return a * x + b; }},
    {"clamped_relu", "alpha", "beta",
     [](float x, float a, float b) { return std::min(b, x >= 0.0f ? x : a * x); }},
    {"thresholded_relu", "alpha", nullptr,
     [](float x, float a, float) { return x >= a ? x : 0.0f; }},
};

Result<Outputs> runScalarActivation(const OpCall& call, const ScalarActivation& op) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    float alpha = 0.0f;
    float beta = 0.0f;
    if (op.first != nullptr) {
        KORVANE_TRY(value, call.number(op.first));
        alpha = value;
    }
    if (op.second != nullptr) {
        KORVANE_TRY(value, call.number(op.second));
        beta = value;
    }
    const auto fn = op.fn;
    KORVANE_TRY(out,
                mapFloat(std::move(x), [=](float v, std::int64_t) { return fn(v, alpha, beta); }));
    return Outputs{std::move(out)};
}

Result<Outputs> runGelu(const OpCall& call) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    KORVANE_TRY(mode, call.string("mode", "EXACT"));
    float (*fn)(float) = nullptr;
    if (mode == "EXACT") {
        fn = [](float v) { return 0.5f * v * (1.0f + std::erf(v / std::sqrt(2.0f))); };
    } else if (mode == "TANH_APPROXIMATION") {
        fn = [](float v) {
            const float k = std::sqrt(2.0f / static_cast<float>(M_PI));
            return 0.5f * v * (1.0f + std::tanh(k * (v + 0.044715f * v * v * v)));
        };
    } else if (mode == "SIGMOID_APPROXIMATION") {
        fn = [](float v) { return v * sigmoid(1.702f * v); };
    } else {
        return fail(call.invalid(fmt::format("unknown mode \"{}\"", mode)));
    }
    KORVANE_TRY(out, mapFloat(std::move(x), [fn](float v, std::int64_t) { return fn(v); }));
    return Outputs{std::move(out)};
}

// Per-channel parameters along axis 1, checked to have length C.
Result<std::vector<float>> channelParameter(const OpCall& call, const Tensor& x,
                                            std::string_view name) {
    KORVANE_TRY(value, call.tensor(name));
    if (x.rank() < 2 || value.count() != x.dim(1)) {
        return fail(call.invalid(fmt::format("\"{}\" needs one value per channel", name)));
    }
    return value.toFloatVector();
}

Result<Outputs> runPrelu(const OpCall& call) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    if (x.rank() < 3 || x.rank() > 5) {
        return fail(call.invalid("x must have rank 3, 4 or 5"));
    }
    KORVANE_TRY(alpha, channelParameter(call, x, "alpha"));
    const std::int64_t inner = product(x.shape(), 2, x.shape().size());
    const std::int64_t channels = x.dim(1);
    KORVANE_TRY(out, mapFloat(std::move(x), [&](float v, std::int64_t i) {
                    return v > 0.0f ? v
                                    : alpha[static_cast<std::size_t>((i / inner) % channels)] * v;
                }));
    return Outputs{std::move(out)};
}

Result<Outputs> runSoftplusParametric(const OpCall& call) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    if (x.rank() < 3) {
        return fail(call.invalid("x must have rank 3 or more"));
    }
    KORVANE_TRY(alpha, channelParameter(call, x, "alpha"));
    KORVANE_TRY(beta, channelParameter(call, x, "beta"));
    const std::int64_t inner = product(x.shape(), 2, x.shape().size());
    const std::int64_t channels = x.dim(1);
    KORVANE_TRY(out, mapFloat(std::move(x), [&](float v, std::int64_t i) {
                    const auto c = static_cast<std::size_t>((i / inner) % channels);
                    const float z = beta[c] * v;
                    return alpha[c] * (std::log1p(std::exp(-std::fabs(z))) + std::max(z, 0.0f));
                }));
    return Outputs{std::move(out)};
}

}  // namespace

namespace {

// Softmax of one contiguous row into `row` (may be `in`): the exponentials a block at a time, the
// largest value, the shifts, the sum and the scaling sixteen lanes wide (vector_math.h).
void softmaxRow(const float* in, float* row, std::int64_t length) {
    const auto size = static_cast<std::size_t>(length);
    shiftAndScale(in, row, size, maxOf(in, size), 1.0f);
    expFlushedInPlace(row, size);
    shiftAndScale(row, row, size, 0.0f, 1.0f / sumOf(row, size));
}

}  // namespace

void softmaxInto(const float* source, float* target, const Shape& shape, std::int64_t axis) {
    const std::int64_t length = shape[static_cast<std::size_t>(axis)];
    const std::int64_t inner = product(shape, static_cast<std::size_t>(axis) + 1, shape.size());
    const std::int64_t outer = product(shape, 0, static_cast<std::size_t>(axis));
    parallelFor(outer * inner, std::max<std::int64_t>(1, 4096 / std::max<std::int64_t>(length, 1)),
                [&](std::int64_t begin, std::int64_t end) {
                    for (std::int64_t line = begin; line < end; ++line) {
                        if (inner == 1 && length > 0) {
                            softmaxRow(source + line * length, target + line * length, length);
                            continue;
                        }
                        const std::int64_t base = (line / inner) * length * inner + line % inner;
                        float peak = -INFINITY;
                        for (std::int64_t k = 0; k < length; ++k) {
                            peak = std::max(peak, source[base + k * inner]);
                        }
                        float sum = 0.0f;
                        for (std::int64_t k = 0; k < length; ++k) {
                            const float e = std::exp(source[base + k * inner] - peak);
                            target[base + k * inner] = e;
                            sum += e;
                        }
                        const float scale = 1.0f / sum;
                        for (std::int64_t k = 0; k < length; ++k) {
                            target[base + k * inner] *= scale;
                        }
                    }
                });
}

namespace {

// values[i] = fp16(values[i] · scale), rounded through `scratch` (count fp16 values, which may be
// the storage the row was read from).
void scaleRounded(float* values, std::size_t count, float scale, Float16* scratch) {
    for (std::size_t i = 0; i < count; ++i) {
        values[i] *= scale;
    }
    convertToFloat16(std::span<const float>(values, count), std::span(scratch, count));
    convertToFloat32(std::span<const Float16>(scratch, count), std::span(values, count));
}

// Softmax over the last axis of an fp16 x (attention weights): each row is widened, normalised
// and narrowed back by one thread, over x's own storage when x dies here. Widening the whole
// tensor, the softmax and narrowing had been three passes over it, each a parallel loop.
// With `scale` each row is first multiplied by it and rounded to fp16, as a mul before the
// softmax would have left it (OpCall::fusedInputScale).
Result<Outputs> softmaxHalfRows(Tensor x, std::optional<float> scale) {
    const Shape shape = x.shape();
    const std::int64_t length = shape.back();
    const std::int64_t rows = length > 0 ? x.count() / length : 0;
    const Float16* source = x.data<Float16>().data();
    KORVANE_TRY(out, x.takeForResult(DType::Float16, shape));
    Float16* target = out.mutableData<Float16>().data();
    parallelFor(rows, std::max<std::int64_t>(1, 4096 / std::max<std::int64_t>(length, 1)),
                [&](std::int64_t begin, std::int64_t end) {
                    thread_local std::vector<float> row;
                    const auto size = static_cast<std::size_t>(length);
                    if (row.size() < size) {
                        row.resize(size);
                    }
                    for (std::int64_t r = begin; r < end; ++r) {
                        const std::size_t at = static_cast<std::size_t>(r) * size;
                        if (softmaxHalfRowFused(source + at, target + at, row.data(), size,
                                                scale ? &*scale : nullptr)) {
                            continue;
                        }
                        convertToFloat32(std::span(source + at, size), std::span(row.data(), size));
                        if (scale) {
                            scaleRounded(row.data(), size, *scale, target + at);
                        }
                        softmaxRow(row.data(), row.data(), length);
                        convertToFloat16(std::span<const float>(row.data(), size),
                                         std::span(target + at, size));
                    }
                });
    return Outputs{std::move(out)};
}

Result<Outputs> runSoftmax(const OpCall& call) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    KORVANE_TRY(axisValue, call.integer("axis", -1));
    if (x.rank() == 0) {
        return fail(call.invalid("x must have rank 1 or more"));
    }
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const std::optional<float> scale = call.fusedInputScale();
    if (x.dtype() == DType::Float16 && axis == x.rank() - 1) {
        return softmaxHalfRows(std::move(x), scale);
    }
    Tensor input = x.toFloat32();
    if (scale) {
        // Another axis: x scaled and rounded to its dtype in a pass of its own, then as unscaled.
        KORVANE_TRY(scaled, uninitializedFloat(x.shape()));
        const float* from = input.data<float>().data();
        float* to = scaled.mutableData<float>().data();
        for (std::int64_t i = 0; i < x.count(); ++i) {
            const float product = from[i] * *scale;
            to[i] = x.dtype() == DType::Float16 ? Float16::fromFloat(product).toFloat() : product;
        }
        input = std::move(scaled);
    }
    KORVANE_TRY(out, uninitializedFloat(x.shape()));
    softmaxInto(input.data<float>().data(), out.mutableData<float>().data(), x.shape(), axis);
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerActivationOps(OpRegistry& registry) {
    for (const auto& op : kActivations) {
        registry.add(op.name, Opset::iOS15,
                     [&op](const OpCall& call) { return runScalarActivation(call, op); });
    }
    registry.add("sigmoid", Opset::iOS15,
                 [](const OpCall& call) { return runSigmoid(call, false); });
    registry.add("silu", Opset::iOS15, [](const OpCall& call) { return runSigmoid(call, true); });
    registry.add("gelu", Opset::iOS15, runGelu);
    registry.add("prelu", Opset::iOS15, runPrelu);
    registry.add("softplus_parametric", Opset::iOS15, runSoftplusParametric);
    registry.add("softmax", Opset::iOS15, runSoftmax);
}

}  // namespace korvane::platform::ml::runtime::ops
