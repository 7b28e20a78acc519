// Normalisations: batch_norm (given statistics), instance_norm (per sample and channel),
// layer_norm (over any set of axes, gamma/beta laid over those axes), l2_norm (over the last
// three dims) and local_response_norm (across channels, axis 1). Biased variances, epsilon inside
// the square root; float32 compute, x's dtype out.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/ops/kernels/vector_math.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// An optional per-channel parameter (absent: `fallback` for every channel).
Result<std::vector<float>> channelValues(const OpCall& call, std::string_view name,
                                         std::int64_t channels, std::optional<float> fallback) {
    const auto value = call.optionalTensor(name);
    if (!value) {
        if (!fallback) {
            return fail(call.invalid(fmt::format("missing input \"{}\"", name)));
        }
        return std::vector<float>(static_cast<std::size_t>(channels), *fallback);
    }
    if (value->count() != channels) {
        return fail(call.invalid(
            fmt::format("\"{}\" needs {} values, has {}", name, channels, value->count())));
    }
    return value->toFloatVector();
}

Result<Outputs> finishFloat(Tensor out, DType type) {
    KORVANE_TRY(narrowed, narrowTo(std::move(out), type));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runBatchNorm(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    if (x.rank() < 2) {
        return fail(call.invalid("x must have a channel axis"));
    }
    const std::int64_t channels = x.dim(1);
    KORVANE_TRY(mean, channelValues(call, "mean", channels, std::nullopt));
    KORVANE_TRY(variance, channelValues(call, "variance", channels, std::nullopt));
    KORVANE_TRY(gamma, channelValues(call, "gamma", channels, 1.0f));
    KORVANE_TRY(beta, channelValues(call, "beta", channels, 0.0f));
    KORVANE_TRY(epsilon, call.number("epsilon", 1e-5f));
    const std::int64_t inner = product(x.shape(), 2, x.shape().size());
    const Tensor input = x.toFloat32();
    KORVANE_TRY(out, newFloat(x.shape()));
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    for (std::int64_t i = 0; i < x.count(); ++i) {
        const auto c = static_cast<std::size_t>((i / inner) % channels);
        target[i] = gamma[c] * (source[i] - mean[c]) / std::sqrt(variance[c] + epsilon) + beta[c];
    }
    return finishFloat(std::move(out), x.dtype());
}

// The scale that gives a run of these moments variance 1.
float unitScale(const RunMoments& moments, float epsilon) {
    return static_cast<float>(1.0 / std::sqrt(moments.variance + epsilon));
}

// Normalises one run of `length` values (mean 0, variance 1) into `target` (may be `run`), its
// sums in double (vector_math.h).
void normalizeRun(const float* run, float* target, std::int64_t length, float epsilon) {
    const auto size = static_cast<std::size_t>(length);
    const RunMoments moments = runMoments(run, size);
    shiftAndScale(run, target, size, static_cast<float>(moments.mean), unitScale(moments, epsilon));
}

// An fp16 run normalised, scaled by gamma and offset by beta into `target` in three passes
// through `row` where vector_math's fused steps run, with the bits of the steps one by one; false
// elsewhere.
bool normalizeHalfRunFused(const Float16* run, Float16* target, float* row, std::size_t size,
                           const std::vector<float>& gamma, const std::vector<float>& beta,
                           float epsilon) {
    RunMoments moments;
    return widenedMoments(run, row, size, moments) &&
           normalizedHalf(row, target, size, static_cast<float>(moments.mean),
                          unitScale(moments, epsilon), gamma.data(), beta.data());
}

// Runs of this many values or more make one chunk of a parallel loop.
std::int64_t runsPerChunk(std::int64_t length) {
    return std::max<std::int64_t>(1, 4096 / std::max<std::int64_t>(length, 1));
}

// Normalises each of `groups` contiguous runs of `length` values.
void normalizeRuns(const float* source, float* target, std::int64_t groups, std::int64_t length,
                   float epsilon) {
    parallelFor(groups, runsPerChunk(length), [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t g = begin; g < end; ++g) {
            normalizeRun(source + g * length, target + g * length, length, epsilon);
        }
    });
}

// Layer norm over the trailing axes of an fp16 or fp32 x (the usual case): each run is widened,
// normalised, scaled and narrowed back by one thread in one pass, over x's own storage when x
// dies here. The float steps are those of the general path, so both give the same bits; the
// general path's four passes over the whole tensor, each a parallel loop, cost four times as much.
Result<Outputs> layerNormOverTrailingAxes(Tensor x, std::int64_t length,
                                          const std::vector<float>& gamma,
                                          const std::vector<float>& beta, float epsilon) {
    const DType type = x.dtype();
    const Shape shape = x.shape();
    const std::int64_t groups = length > 0 ? x.count() / length : 0;
    const std::byte* source = x.bytes();
    KORVANE_TRY(out, x.takeForResult(type, shape));
    std::byte* target = out.mutableBytes().data();
    const bool half = type == DType::Float16;
    parallelFor(groups, runsPerChunk(length), [&](std::int64_t begin, std::int64_t end) {
        thread_local std::vector<float> widened;
        thread_local std::vector<float> normalized;
        const auto size = static_cast<std::size_t>(length);
        if (half && widened.size() < size) {
            widened.resize(size);
            normalized.resize(size);
        }
        for (std::int64_t g = begin; g < end; ++g) {
            const std::size_t at = static_cast<std::size_t>(g) * size;
            const float* run = reinterpret_cast<const float*>(source) + at;
            float* values = reinterpret_cast<float*>(target) + at;
            if (half && normalizeHalfRunFused(reinterpret_cast<const Float16*>(source) + at,
                                              reinterpret_cast<Float16*>(target) + at,
                                              widened.data(), size, gamma, beta, epsilon)) {
                continue;
            }
            if (half) {
                convertToFloat32(std::span(reinterpret_cast<const Float16*>(source) + at, size),
                                 std::span(widened.data(), size));
                run = widened.data();
                values = normalized.data();
            }
            normalizeRun(run, values, length, epsilon);
            for (std::size_t p = 0; p < size; ++p) {
                values[p] = values[p] * gamma[p] + beta[p];
            }
            if (half) {
                convertToFloat16(std::span<const float>(values, size),
                                 std::span(reinterpret_cast<Float16*>(target) + at, size));
            }
        }
    });
    return Outputs{std::move(out)};
}

Result<Outputs> runInstanceNorm(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    if (x.rank() < 3) {
        return fail(call.invalid("x must have rank 3 or more"));
    }
    const std::int64_t channels = x.dim(1);
    KORVANE_TRY(gamma, channelValues(call, "gamma", channels, 1.0f));
    KORVANE_TRY(beta, channelValues(call, "beta", channels, 0.0f));
    KORVANE_TRY(epsilon, call.number("epsilon", 1e-5f));
    const std::int64_t inner = product(x.shape(), 2, x.shape().size());
    const Tensor input = x.toFloat32();
    KORVANE_TRY(out, newFloat(x.shape()));
    float* target = out.mutableData<float>().data();
    normalizeRuns(input.data<float>().data(), target, x.dim(0) * channels, inner, epsilon);
    for (std::int64_t i = 0; i < x.count(); ++i) {
        const auto c = static_cast<std::size_t>((i / inner) % channels);
        target[i] = target[i] * gamma[c] + beta[c];
    }
    return finishFloat(std::move(out), x.dtype());
}

Result<Outputs> runLayerNorm(const OpCall& call) {
    KORVANE_TRY(x, takeFloatInput(call, "x"));
    const std::int64_t rank = x.rank();
    std::vector<std::int64_t> all(static_cast<std::size_t>(rank));
    std::iota(all.begin(), all.end(), 0);
    KORVANE_TRY(axesIn, call.integers("axes", all));
    KORVANE_TRY(epsilon, call.number("epsilon", 1e-5f));
    std::vector<bool> normalized(static_cast<std::size_t>(rank), false);
    for (const auto axis : axesIn) {
        KORVANE_TRY(a, axisInput(call, axis, rank));
        normalized[static_cast<std::size_t>(a)] = true;
    }
    // Move the normalised axes last: a permutation whose inverse restores the layout.
    std::vector<std::int64_t> order;
    Shape paramShape;
    for (std::int64_t a = 0; a < rank; ++a) {
        if (!normalized[static_cast<std::size_t>(a)]) {
            order.push_back(a);
        }
    }
    for (std::int64_t a = 0; a < rank; ++a) {
        if (normalized[static_cast<std::size_t>(a)]) {
            order.push_back(a);
            paramShape.push_back(x.dim(a));
        }
    }
    const std::int64_t length = elementCount(paramShape);
    auto parameter = [&](std::string_view name, float fallback) -> Result<std::vector<float>> {
        const auto value = call.optionalTensor(name);
        if (!value) {
            return std::vector<float>(static_cast<std::size_t>(length), fallback);
        }
        if (value->count() != length) {
            return fail(
                call.invalid(fmt::format("\"{}\" has shape {}, the axes span {}", name,
                                         shapeText(value->shape()), shapeText(paramShape))));
        }
        return value->toFloatVector();
    };
    KORVANE_TRY(gamma, parameter("gamma", 1.0f));
    KORVANE_TRY(beta, parameter("beta", 0.0f));
    const bool trailing = std::is_sorted(order.begin(), order.end());
    if (trailing && (x.dtype() == DType::Float16 || x.dtype() == DType::Float32)) {
        return layerNormOverTrailingAxes(std::move(x), length, gamma, beta, epsilon);
    }
    const Tensor input = x.toFloat32();
    // Gather into [groups, length] order when the axes are not already the trailing ones.
    const auto strides = stridesOf(x.shape());
    Shape permutedShape;
    for (const auto a : order) {
        permutedShape.push_back(x.dim(a));
    }
    std::vector<std::int64_t> gatherIndex;
    if (!trailing) {
        gatherIndex.resize(static_cast<std::size_t>(x.count()));
        std::vector<std::int64_t> index(order.size(), 0);
        for (std::int64_t flat = 0; flat < x.count(); ++flat) {
            std::int64_t offset = 0;
            for (std::size_t d = 0; d < order.size(); ++d) {
                offset += index[d] * strides[static_cast<std::size_t>(order[d])];
            }
            gatherIndex[static_cast<std::size_t>(flat)] = offset;
            for (std::size_t d = order.size(); d-- > 0;) {
                if (++index[d] < permutedShape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
    }
    std::vector<float> work;
    const float* source = input.data<float>().data();
    if (!trailing) {
        work.resize(static_cast<std::size_t>(x.count()));
        for (std::size_t i = 0; i < work.size(); ++i) {
            work[i] = source[gatherIndex[i]];
        }
        source = work.data();
    }
    KORVANE_TRY(out, uninitializedFloat(x.shape()));
    float* target = out.mutableData<float>().data();
    // Runs over the trailing axes are normalised in place in the result; others in a buffer whose
    // values are scattered back.
    std::vector<float> runs;
    float* normalizedRuns = target;
    if (!trailing) {
        runs.resize(static_cast<std::size_t>(x.count()));
        normalizedRuns = runs.data();
    }
    const std::int64_t groups = length > 0 ? x.count() / length : 0;
    if (groups > 0) {
        normalizeRuns(source, normalizedRuns, groups, length, epsilon);
    }
    parallelFor(groups, runsPerChunk(length), [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t g = begin; g < end; ++g) {
            for (std::int64_t p = 0; p < length; ++p) {
                const std::int64_t i = g * length + p;
                const auto at = static_cast<std::size_t>(p);
                const float value = normalizedRuns[i] * gamma[at] + beta[at];
                target[trailing ? i : gatherIndex[static_cast<std::size_t>(i)]] = value;
            }
        }
    });
    return finishFloat(std::move(out), x.dtype());
}

Result<Outputs> runL2Norm(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(epsilon, call.number("epsilon", 1e-6f));
    if (x.rank() < 3) {
        return fail(call.invalid("x must have rank 3 or more"));
    }
    const std::int64_t length = product(x.shape(), x.shape().size() - 3, x.shape().size());
    const Tensor input = x.toFloat32();
    KORVANE_TRY(out, newFloat(x.shape()));
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    for (std::int64_t g = 0; length > 0 && g < x.count() / length; ++g) {
        double squares = 0.0;
        for (std::int64_t i = 0; i < length; ++i) {
            squares += static_cast<double>(source[g * length + i]) * source[g * length + i];
        }
        const float scale = static_cast<float>(1.0 / std::sqrt(squares + epsilon));
        for (std::int64_t i = 0; i < length; ++i) {
            target[g * length + i] = source[g * length + i] * scale;
        }
    }
    return finishFloat(std::move(out), x.dtype());
}

// Channels on axis 1 for every rank (PyTorch's layout; the device's choice for ranks 3 and 5 is
// not documented).
Result<Outputs> runLocalResponseNorm(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(size, call.integer("size"));
    KORVANE_TRY(alpha, call.number("alpha", 1e-4f));
    KORVANE_TRY(beta, call.number("beta", 0.75f));
    KORVANE_TRY(k, call.number("k", 1.0f));
    if (x.rank() < 3 || size < 1) {
        return fail(call.invalid("x must have rank 3 or more and size must be positive"));
    }
    const std::int64_t channels = x.dim(1);
    const std::int64_t inner = product(x.shape(), 2, x.shape().size());
    const Tensor input = x.toFloat32();
    KORVANE_TRY(out, newFloat(x.shape()));
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    for (std::int64_t n = 0; n < x.dim(0); ++n) {
        for (std::int64_t c = 0; c < channels; ++c) {
            const std::int64_t first = std::max<std::int64_t>(0, c - size / 2);
            const std::int64_t last = std::min(channels - 1, c + (size - 1) / 2);
            for (std::int64_t i = 0; i < inner; ++i) {
                float squares = 0.0f;
                for (std::int64_t j = first; j <= last; ++j) {
                    const float v = source[(n * channels + j) * inner + i];
                    squares += v * v;
                }
                const std::int64_t at = (n * channels + c) * inner + i;
                target[at] =
                    source[at] / std::pow(k + alpha / static_cast<float>(size) * squares, beta);
            }
        }
    }
    return finishFloat(std::move(out), x.dtype());
}

}  // namespace

void registerNormalizationOps(OpRegistry& registry) {
    registry.add("batch_norm", Opset::iOS15, runBatchNorm);
    registry.add("instance_norm", Opset::iOS15, runInstanceNorm);
    registry.add("layer_norm", Opset::iOS15, runLayerNorm);
    registry.add("l2_norm", Opset::iOS15, runL2Norm);
    registry.add("local_response_norm", Opset::iOS15, runLocalResponseNorm);
}

}  // namespace korvane::platform::ml::runtime::ops
