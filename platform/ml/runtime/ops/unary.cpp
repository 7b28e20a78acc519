// Elementwise unary ops (math functions, inverse/log/rsqrt with their epsilon, clip, threshold)
// and cast. Floating point computes in float32; the int32 forms of abs, sign, square, exp2 and
// threshold compute on integers.

#include <fmt/core.h>

#include <cmath>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/elementwise_map.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

using FloatFn = float (*)(float);

struct FloatUnary {
    const char* name;
    FloatFn fn;
    // int32 rule when the op accepts integers (null: floats only).
    std::int64_t (*intFn)(std::int64_t);
};

float roundTiesToEven(float v) {
    return std::nearbyint(v);
}
float signOf(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : (std::isnan(v) ? v : 0.0f));
}

const FloatUnary kUnary[] = {
    {"abs", [](float v) { return std::fabs(v); }, [](std::int64_t v) { return v < 0 ? -v : v; }},
    {"acos", [](float v) { return std::acos(v); }, nullptr},
    {"asin", [](float v) { return std::asin(v); }, nullptr},
    {"atan", [](float v) { return std::atan(v); }, nullptr},
    {"atanh", [](float v) { return std::atanh(v); }, nullptr},
    {"ceil", [](float v) { return std::ceil(v); }, nullptr},
    {"floor", [](float v) { return std::floor(v); }, nullptr},
    {"cos", [](float v) { return std::cos(v); }, nullptr},
    {"sin", [](float v) { return std::sin(v); }, nullptr},
    {"tan", [](float v) { return std::tan(v); }, nullptr},
    {"cosh", [](float v) { return std::cosh(v); }, nullptr},
    {"sinh", [](float v) { return std::sinh(v); }, nullptr},
    {"tanh", [](float v) { return std::tanh(v); }, nullptr},
    {"erf", [](float v) { return std::erf(v); }, nullptr},
    {"exp", [](float v) { return std::exp(v); }, nullptr},
    // Integer 2^x for negative x truncates to 0 (as integer division would).
    {"exp2", [](float v) { return std::exp2(v); },
     [](std::int64_t v) -> std::int64_t {
         return v < 0 ? 0 : (v > 62 ? 0 : (std::int64_t{1} << v));
     }},
    {"round", roundTiesToEven, nullptr},
    {"sign", signOf, [](std::int64_t v) -> std::int64_t { return v > 0 ? 1 : (v < 0 ? -1 : 0); }},
    {"sqrt", [](float v) { return std::sqrt(v); }, nullptr},
    {"square", [](float v) { return v * v; },
     [](std::int64_t v) {
         return static_cast<std::int64_t>(static_cast<std::uint64_t>(v) *
                                          static_cast<std::uint64_t>(v));
     }},
};

Result<Outputs> runInteger(const Tensor& x, std::int64_t (*fn)(std::int64_t)) {
    KORVANE_TRY(wide, x.castTo(DType::Int64));
    KORVANE_TRY(out, Tensor::zeros(DType::Int64, x.shape()));
    const auto source = wide.data<std::int64_t>();
    auto target = out.mutableData<std::int64_t>();
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[i] = fn(source[i]);
    }
    KORVANE_TRY(narrowed, out.castTo(x.dtype()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runUnary(const OpCall& call, const FloatUnary& op) {
    KORVANE_TRY(x, call.takeTensor("x"));
    if (!isFloat(x.dtype())) {
        if (op.intFn != nullptr && isInteger(x.dtype())) {
            return runInteger(x, op.intFn);
        }
        return fail(call.invalid(fmt::format("unsupported dtype {}", dtypeName(x.dtype()))));
    }
    const FloatFn fn = op.fn;
    KORVANE_TRY(out, mapFloat(std::move(x), [fn](float v, std::int64_t) { return fn(v); }));
    return Outputs{std::move(out)};
}

// inverse, log, rsqrt: the epsilon keeps the result finite at 0.
Result<Outputs> runWithEpsilon(const OpCall& call, float fallback, float (*fn)(float, float)) {
    KORVANE_TRY(x, call.takeTensor("x"));
    if (!isFloat(x.dtype())) {
        return fail(call.invalid("x must be fp16 or fp32"));
    }
    KORVANE_TRY(epsilon, call.number("epsilon", fallback));
    KORVANE_TRY(out, mapFloat(std::move(x),
                              [fn, epsilon](float v, std::int64_t) { return fn(v, epsilon); }));
    return Outputs{std::move(out)};
}

Result<Outputs> runClip(const OpCall& call) {
    KORVANE_TRY(x, call.takeTensor("x"));
    KORVANE_TRY(alpha, call.number("alpha"));
    KORVANE_TRY(beta, call.number("beta"));
    if (!isFloat(x.dtype())) {
        return fail(call.invalid("x must be fp16 or fp32"));
    }
    KORVANE_TRY(out, mapFloat(std::move(x), [alpha, beta](float v, std::int64_t) {
                    return std::min(std::max(v, alpha), beta);
                }));
    return Outputs{std::move(out)};
}

Result<Outputs> runThreshold(const OpCall& call) {
    KORVANE_TRY(x, call.takeTensor("x"));
    if (isInteger(x.dtype())) {
        KORVANE_TRY(alpha, call.integer("alpha"));
        KORVANE_TRY(wide, x.castTo(DType::Int64));
        auto values = wide.toInt64Vector();
        for (auto& v : values) {
            v = std::max(v, alpha);
        }
        KORVANE_TRY(made, Tensor::fromValues<std::int64_t>(x.shape(), values));
        KORVANE_TRY(narrowed, made.castTo(x.dtype()));
        return Outputs{std::move(narrowed)};
    }
    KORVANE_TRY(alpha, call.number("alpha"));
    KORVANE_TRY(
        out, mapFloat(std::move(x), [alpha](float v, std::int64_t) { return std::max(v, alpha); }));
    return Outputs{std::move(out)};
}

Result<Outputs> runCast(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(name, call.string("dtype"));
    auto target = parseDType(name);
    if (!target || *target == DType::String || isSubByte(*target)) {
        return fail(call.invalid(fmt::format("unsupported target dtype \"{}\"", name)));
    }
    KORVANE_TRY(out, x.castTo(*target));
    return Outputs{std::move(out)};
}

}  // namespace

void registerUnaryOps(OpRegistry& registry) {
    for (const auto& op : kUnary) {
        registry.add(op.name, Opset::iOS15,
                     [&op](const OpCall& call) { return runUnary(call, op); });
    }
    registry.add("logical_not", Opset::iOS15, [](const OpCall& call) -> Result<Outputs> {
        KORVANE_TRY(x, call.tensor("x"));
        if (x.dtype() != DType::Bool) {
            return fail(call.invalid("x must be bool"));
        }
        KORVANE_TRY(out, Tensor::zeros(DType::Bool, x.shape()));
        const auto source = x.data<std::uint8_t>();
        auto target = out.mutableData<std::uint8_t>();
        for (std::size_t i = 0; i < source.size(); ++i) {
            target[i] = source[i] == 0 ? 1 : 0;
        }
        return Outputs{std::move(out)};
    });
    registry.add("inverse", Opset::iOS15, [](const OpCall& call) {
        return runWithEpsilon(call, 1e-4f, [](float v, float e) { return 1.0f / (v + e); });
    });
    registry.add("log", Opset::iOS15, [](const OpCall& call) {
        return runWithEpsilon(call, 1e-45f, [](float v, float e) { return std::log(v + e); });
    });
    registry.add("rsqrt", Opset::iOS15, [](const OpCall& call) {
        return runWithEpsilon(call, 1e-12f,
                              [](float v, float e) { return 1.0f / std::sqrt(v + e); });
    });
    registry.add("clip", Opset::iOS15, runClip);
    registry.add("threshold", Opset::iOS15, runThreshold);
    registry.add("cast", Opset::iOS15, runCast);
}

}  // namespace korvane::platform::ml::runtime::ops
