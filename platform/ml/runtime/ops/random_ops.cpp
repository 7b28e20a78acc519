// Random sampling ops: random_bernoulli, random_categorical, random_normal and random_uniform.
// A seed other than -1 makes the values repeatable: the generator is std::mt19937_64, whose
// sequence the C++ standard fixes, and the conversions to uniform, normal and categorical draws
// are written out here rather than taken from <random>'s distributions, whose output differs
// between standard libraries. Seed -1 (the default) draws a fresh seed for every call.
// The output dtype is that of the distribution's parameter (prob, mean, low; fp32 when absent),
// and of x for random_categorical, whose values are the drawn class indices.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include "core/split_mix64.h"
#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// A different seed on every call, from one process-wide stream started from the system's
// entropy (or the clock where the system offers none).
std::uint64_t freshSeed() {
    static std::atomic<std::uint64_t> next = [] {
        std::uint64_t start =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        try {
            std::random_device device;
            start ^= (static_cast<std::uint64_t>(device()) << 32) | device();
        } catch (...) {
            // No entropy source: the clock alone still differs between runs.
        }
        return start;
    }();
    return SplitMix64(next.fetch_add(SplitMix64::kStep, std::memory_order_relaxed)).next();
}

class RandomSource {
public:
    explicit RandomSource(std::int64_t seed)
        : engine_(seed == -1 ? freshSeed() : static_cast<std::uint64_t>(seed)) {}

    // Uniform in [0, 1) with 53 random bits.
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    // Standard normal (Box–Muller, both values of a pair used).
    double normal() {
        if (spare_) {
            const double value = *spare_;
            spare_.reset();
            return value;
        }
        const double radius = std::sqrt(-2.0 * std::log(1.0 - uniform()));
        const double angle = 2.0 * std::numbers::pi * uniform();
        spare_ = radius * std::sin(angle);
        return radius * std::cos(angle);
    }

private:
    std::mt19937_64 engine_;
    std::optional<double> spare_;
};

// The output shape of the shape-driven ops.
Result<Shape> shapeInput(const OpCall& call) {
    KORVANE_TRY(shape, call.integers("shape"));
    if (elementCount(shape) < 0) {
        return fail(
            call.invalid(fmt::format("input \"shape\" {} is not a valid shape", shapeText(shape))));
    }
    return shape;
}

// A float scalar parameter and the dtype it gives the output (fp32 when absent).
struct Parameter {
    double value;
    DType type;
};

Result<Parameter> parameter(const OpCall& call, std::string_view name, float fallback) {
    const auto given = call.optionalTensor(name);
    if (given && !isFloat(given->dtype())) {
        return fail(call.invalid(fmt::format("input \"{}\" must be fp16 or fp32, is {}", name,
                                             dtypeName(given->dtype()))));
    }
    KORVANE_TRY(value, call.number(name, fallback));
    return Parameter{value, given ? given->dtype() : DType::Float32};
}

template <class Draw>
Result<Outputs> sample(const OpCall& call, DType type, Draw draw) {
    KORVANE_TRY(shape, shapeInput(call));
    KORVANE_TRY(seed, call.integer("seed", -1));
    RandomSource source(seed);
    KORVANE_TRY(out, newFloat(shape));
    for (float& value : out.mutableData<float>()) {
        value = static_cast<float>(draw(source));
    }
    KORVANE_TRY(result, narrowTo(std::move(out), type));
    return Outputs{std::move(result)};
}

Result<Outputs> runBernoulli(const OpCall& call) {
    KORVANE_TRY(prob, parameter(call, "prob", 0.5f));
    return sample(call, prob.type,
                  [p = prob.value](RandomSource& s) { return s.uniform() < p ? 1.0 : 0.0; });
}

Result<Outputs> runNormal(const OpCall& call) {
    KORVANE_TRY(mean, parameter(call, "mean", 0.0f));
    KORVANE_TRY(stddev, parameter(call, "stddev", 1.0f));
    return sample(call, mean.type, [m = mean.value, d = stddev.value](RandomSource& s) {
        return m + d * s.normal();
    });
}

Result<Outputs> runUniform(const OpCall& call) {
    KORVANE_TRY(low, parameter(call, "low", 0.0f));
    KORVANE_TRY(high, parameter(call, "high", 1.0f));
    return sample(call, low.type, [a = low.value, b = high.value](RandomSource& s) {
        return a + (b - a) * s.uniform();
    });
}

Result<Outputs> runCategorical(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(mode, call.string("mode", "logits"));
    KORVANE_TRY(size, call.integer("size", 1));
    KORVANE_TRY(seed, call.integer("seed", -1));
    if (mode != "logits" && mode != "probs") {
        return fail(
            call.invalid(fmt::format("input \"mode\" must be logits or probs, is \"{}\"", mode)));
    }
    if (x.rank() < 1 || x.dim(-1) < 1) {
        return fail(call.invalid("input \"x\" needs a non-empty last dim of classes"));
    }
    if (size < 0) {
        return fail(call.invalid("input \"size\" must not be negative"));
    }
    const std::int64_t classes = x.dim(-1);
    const std::int64_t rows = x.count() / classes;
    Shape shape = x.shape();
    shape.back() = size;
    KORVANE_TRY(out, newFloat(shape));
    float* target = out.mutableData<float>().data();
    const Tensor values = x.toFloat32();
    const float* source = values.data<float>().data();
    RandomSource random(seed);
    std::vector<double> weights(static_cast<std::size_t>(classes));
    for (std::int64_t r = 0; r < rows; ++r) {
        const float* row = source + r * classes;
        // Unnormalised weights: exp(logit - max) for logits, the values themselves for probs.
        const double peak = mode == "logits" ? *std::max_element(row, row + classes) : 0.0;
        double total = 0.0;
        for (std::int64_t c = 0; c < classes; ++c) {
            const double w = mode == "logits" ? std::exp(row[c] - peak) : row[c];
            if (!(w >= 0.0) || !std::isfinite(w)) {
                return fail(call.invalid(fmt::format(
                    "input \"x\" holds {} in row {}, not a valid {}", row[c], r, mode)));
            }
            weights[static_cast<std::size_t>(c)] = w;
            total += w;
        }
        if (!(total > 0.0) || !std::isfinite(total)) {
            return fail(call.invalid(fmt::format("input \"x\" row {} has no class to draw", r)));
        }
        for (std::int64_t k = 0; k < size; ++k) {
            double pick = random.uniform() * total;
            std::int64_t chosen = -1;
            for (std::int64_t c = 0; c < classes; ++c) {
                const double w = weights[static_cast<std::size_t>(c)];
                if (w > 0.0) {
                    chosen = c;  // rounding may leave pick at the total: the last class wins
                    if (pick < w) {
                        break;
                    }
                    pick -= w;
                }
            }
            target[r * size + k] = static_cast<float>(chosen);
        }
    }
    KORVANE_TRY(result, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(result)};
}

}  // namespace

void registerRandomOps(OpRegistry& registry) {
    registry.add("random_bernoulli", Opset::iOS15, runBernoulli);
    registry.add("random_categorical", Opset::iOS15, runCategorical);
    registry.add("random_normal", Opset::iOS15, runNormal);
    registry.add("random_uniform", Opset::iOS15, runUniform);
}

}  // namespace korvane::platform::ml::runtime::ops
