#include "platform/ml/runtime/ops/kernels/kernel_support.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/kernels/avx2_lanes.h"
#include "platform/ml/runtime/ops/kernels/avx512_lanes.h"
#include "platform/ml/runtime/ops/kernels/vector_math.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

std::optional<std::int64_t> normalizeAxis(std::int64_t axis, std::int64_t rank) {
    if (axis < -rank || axis >= rank) {
        return std::nullopt;
    }
    return axis < 0 ? axis + rank : axis;
}

Result<std::int64_t> axisInput(const OpCall& call, std::int64_t axis, std::int64_t rank) {
    if (auto normalized = normalizeAxis(axis, rank)) {
        return *normalized;
    }
    return fail(call.invalid(fmt::format("axis {} out of range for rank {}", axis, rank)));
}

std::optional<Shape> broadcastShapes(const Shape& a, const Shape& b) {
    const std::size_t rank = std::max(a.size(), b.size());
    Shape out(rank);
    for (std::size_t i = 0; i < rank; ++i) {
        const std::int64_t da = i < rank - a.size() ? 1 : a[i - (rank - a.size())];
        const std::int64_t db = i < rank - b.size() ? 1 : b[i - (rank - b.size())];
        if (da != db && da != 1 && db != 1) {
            return std::nullopt;
        }
        out[i] = da == 1 ? db : da;
    }
    return out;
}

std::vector<std::int64_t> stridesOf(const Shape& shape) {
    std::vector<std::int64_t> strides(shape.size());
    std::int64_t stride = 1;
    for (std::size_t i = shape.size(); i-- > 0;) {
        strides[i] = stride;
        stride *= shape[i];
    }
    return strides;
}

std::vector<std::int64_t> broadcastStrides(const Shape& shape, const Shape& outShape) {
    std::vector<std::int64_t> strides(outShape.size(), 0);
    const auto own = stridesOf(shape);
    const std::size_t offset = outShape.size() - shape.size();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        strides[offset + i] = shape[i] == 1 ? 0 : own[i];
    }
    return strides;
}

std::int64_t product(const Shape& shape, std::size_t from, std::size_t to) {
    std::int64_t result = 1;
    for (std::size_t i = from; i < to && i < shape.size(); ++i) {
        result *= shape[i];
    }
    return result;
}

Result<Tensor> narrowTo(Tensor result, DType type) {
    if (result.dtype() == type) {
        return result;
    }
    return result.castTo(type);
}

void applyActivation(FusedActivation activation, float* values, std::size_t count) {
    switch (activation) {
        case FusedActivation::none:
            return;
        case FusedActivation::relu:
            for (std::size_t i = 0; i < count; ++i) {
                values[i] = values[i] > 0.0f ? values[i] : 0.0f;
            }
            return;
        case FusedActivation::sigmoid:
        case FusedActivation::silu:
            sigmoidInPlace(values, count, activation == FusedActivation::silu);
            return;
    }
}

void narrowActivated(const float* values, Float16* target, std::size_t count,
                     FusedActivation activation) {
    narrowBiasedActivated(values, nullptr, nullptr, target, count, activation);
}

namespace {

// block[i] = source[i] + perValue[i] (or + *common), then max(·, +0) when `relu` (NaN to +0, as
// applyActivation does), for i < n: value by value.
void biasAndReluPlain(const float* source, const float* perValue, const float* common, bool relu,
                      float* block, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        float value = source[i];
        if (perValue != nullptr) {
            value += perValue[i];
        } else if (common != nullptr) {
            value += *common;
        }
        block[i] = relu ? (value > 0.0f ? value : 0.0f) : value;
    }
}

#if defined(__x86_64__)
// The same sixteen values an instruction, the tail under a mask.
__attribute__((target("avx512f"))) void biasAndReluWide(const float* source, const float* perValue,
                                                        const float* common, bool relu,
                                                        float* block, std::size_t n) {
    const __m512 shift = _mm512_set1_ps(common != nullptr ? *common : 0.0f);
    const __m512 zero = _mm512_setzero_ps();
    for (std::size_t i = 0; i < n; i += 16) {
        const __mmask16 lanes =
            n - i >= 16 ? __mmask16{0xffff} : static_cast<__mmask16>((1u << (n - i)) - 1u);
        __m512 value = _mm512_maskz_loadu_ps(lanes, source + i);
        if (perValue != nullptr) {
            value = _mm512_add_ps(value, _mm512_maskz_loadu_ps(lanes, perValue + i));
        } else if (common != nullptr) {
            value = _mm512_add_ps(value, shift);
        }
        if (relu) {
            // Ordered greater-than: NaN lanes are cleared like the others that are not above 0.
            value = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(value, zero, _CMP_GT_OQ), value);
        }
        _mm512_mask_storeu_ps(block + i, lanes, value);
    }
}
#endif

void biasAndRelu(const float* source, const float* perValue, const float* common, bool relu,
                 float* block, std::size_t n) {
#if defined(__x86_64__)
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") != 0;
    }();
    if (wide) {
        biasAndReluWide(source, perValue, common, relu, block, n);
        return;
    }
#endif
    biasAndReluPlain(source, perValue, common, relu, block, n);
}

#if defined(__x86_64__)
// Whether this processor's sigmoid and conversions take their AVX2 and F16C roads (vector_math.h,
// float16.h): AVX2, FMA and F16C, and no AVX-512. Checked on first use, after the conversions'
// own check.
bool narrowsOnAvx2() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
               !__builtin_cpu_supports("avx512f") && processorConvertsHalves();
    }();
    return avx2;
}

// narrowBiasedActivated's first count / 8 · 8 values in one pass on those processors: eight at a
// time biased, ReLU'd, rounded and, for the sigmoids, widened, mapped and rounded again in
// registers, with the block road's own operations (the sigmoid op's lanes), so its values. Block
// by block in L1 the bias alone had cost twice the rounding. Returns the values done.
__attribute__((target("avx2,fma,f16c"))) std::size_t narrowBiasedActivatedAvx2(
    const float* values, const float* perValue, const float* common, Float16* target,
    std::size_t count, FusedActivation activation) {
    const bool relu = activation == FusedActivation::relu;
    const bool sigmoid =
        activation == FusedActivation::sigmoid || activation == FusedActivation::silu;
    const bool timesInput = activation == FusedActivation::silu;
    const __m256 shift = _mm256_set1_ps(common != nullptr ? *common : 0.0f);
    const __m256 zero = _mm256_setzero_ps();
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256 value = _mm256_loadu_ps(values + i);
        if (perValue != nullptr) {
            value = _mm256_add_ps(value, _mm256_loadu_ps(perValue + i));
        } else if (common != nullptr) {
            value = _mm256_add_ps(value, shift);
        }
        if (relu) {
            // Ordered greater-than: NaN lanes are cleared, as the block road clears them.
            value = _mm256_and_ps(_mm256_cmp_ps(value, zero, _CMP_GT_OQ), value);
        }
        __m128i half = _mm256_cvtps_ph(value, _MM_FROUND_TO_NEAREST_INT);
        if (sigmoid) {
            half = _mm256_cvtps_ph(sigmoidLanesAvx2(_mm256_cvtph_ps(half), timesInput),
                                   _MM_FROUND_TO_NEAREST_INT);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), half);
    }
    return i;
}

// Whether this processor's sigmoid, ReLU and conversions take their AVX-512 roads (vector_math.h,
// float16.h): AVX-512 and the half-precision conversions.
bool narrowsOnAvx512() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && processorConvertsHalves();
    }();
    return wide;
}

// narrowBiasedActivated in one pass on those processors, as narrowBiasedActivatedAvx2 does on
// theirs: sixteen values at a time biased, ReLU'd, rounded and, for the sigmoids, widened, mapped
// and rounded again in registers with the block road's own operations, so its values; the last
// 1-15 under a mask. Block by block the five passes over L1 had cost a feed-forward layer's SiLU
// a third more than its exponentials.
__attribute__((target("avx512f"))) void narrowBiasedActivatedWide(
    const float* values, const float* perValue, const float* common, Float16* target,
    std::size_t count, FusedActivation activation) {
    const bool relu = activation == FusedActivation::relu;
    const bool sigmoid =
        activation == FusedActivation::sigmoid || activation == FusedActivation::silu;
    const bool timesInput = activation == FusedActivation::silu;
    const __m512 shift = _mm512_set1_ps(common != nullptr ? *common : 0.0f);
    const __m512 zero = _mm512_setzero_ps();
    for (std::size_t i = 0; i < count; i += 16) {
        const std::size_t n = std::min<std::size_t>(16, count - i);
        const auto lanes = static_cast<__mmask16>(n == 16 ? 0xffffu : (1u << n) - 1u);
        __m512 value = _mm512_maskz_loadu_ps(lanes, values + i);
        if (perValue != nullptr) {
            value = _mm512_add_ps(value, _mm512_maskz_loadu_ps(lanes, perValue + i));
        } else if (common != nullptr) {
            value = _mm512_add_ps(value, shift);
        }
        if (relu) {
            value = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(value, zero, _CMP_GT_OQ), value);
        }
        // The zero-masked forms: the plain ones start from an undefined register (GCC 12 warns).
        __m256i half = _mm512_maskz_cvtps_ph(0xffff, value, _MM_FROUND_TO_NEAREST_INT);
        if (sigmoid) {
            half = _mm512_maskz_cvtps_ph(
                0xffff, sigmoidLanesAvx512(_mm512_maskz_cvtph_ps(0xffff, half), timesInput),
                _MM_FROUND_TO_NEAREST_INT);
        }
        if (n == 16) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), half);
        } else {
            // No 16-bit masked store without AVX512BW: the tail goes through a small copy.
            Float16 rounded[16];
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(rounded), half);
            std::copy_n(rounded, n, target + i);
        }
    }
}
#endif

}  // namespace

void narrowBiasedActivated(const float* values, const float* perValue, const float* common,
                           Float16* target, std::size_t count, FusedActivation activation) {
    std::size_t done = 0;
#if defined(__x86_64__)
    if (narrowsOnAvx512()) {
        narrowBiasedActivatedWide(values, perValue, common, target, count, activation);
        return;
    }
    if (narrowsOnAvx2()) {
        done = narrowBiasedActivatedAvx2(values, perValue, common, target, count, activation);
    }
#endif
    constexpr std::size_t kBlock = 512;
    alignas(64) float block[kBlock];
    // Rounding keeps a value's sign and fp16 has every float's zero, so a ReLU of the rounded
    // value is the rounding of the ReLU (NaN included: both give +0).
    const bool relu = activation == FusedActivation::relu;
    for (std::size_t at = done; at < count; at += kBlock) {
        const std::size_t n = std::min(kBlock, count - at);
        const float* source = values + at;
        if (perValue != nullptr || common != nullptr || relu) {
            biasAndRelu(source, perValue != nullptr ? perValue + at : nullptr, common, relu, block,
                        n);
            source = block;
        }
        convertToFloat16(std::span(source, n), std::span(target + at, n));
        if (activation == FusedActivation::sigmoid || activation == FusedActivation::silu) {
            // The activation reads the rounded values, as it would as an op of its own.
            convertToFloat32(std::span<const Float16>(target + at, n), std::span(block, n));
            applyActivation(activation, block, n);
            convertToFloat16(std::span<const float>(block, n), std::span(target + at, n));
        }
    }
}

void narrowTransposedBiasedActivated(const float* values, std::int64_t ldv, std::int64_t rows,
                                     std::int64_t columns, const float* bias, Float16* out,
                                     std::int64_t ldo, FusedActivation activation) {
    constexpr std::int64_t kLines = 8;
    thread_local std::vector<float> lines;
    lines.resize(static_cast<std::size_t>(kLines * rows));
    for (std::int64_t j0 = 0; j0 < columns; j0 += kLines) {
        const std::int64_t n = std::min(kLines, columns - j0);
        for (std::int64_t i = 0; i < rows; ++i) {
            const float* row = values + i * ldv + j0;
            for (std::int64_t j = 0; j < n; ++j) {
                lines[static_cast<std::size_t>(j * rows + i)] = row[j];
            }
        }
        for (std::int64_t j = 0; j < n; ++j) {
            narrowBiasedActivated(lines.data() + j * rows, nullptr,
                                  bias != nullptr ? bias + j0 + j : nullptr, out + (j0 + j) * ldo,
                                  static_cast<std::size_t>(rows), activation);
        }
    }
}

Result<Tensor> narrowActivated(Tensor result, DType type, FusedActivation activation) {
    if (activation == FusedActivation::none || (type != DType::Float16 && type != DType::Float32)) {
        return narrowTo(std::move(result), type);
    }
    const float* values = result.data<float>().data();
    if (type == DType::Float32) {
        float* target = result.mutableData<float>().data();
        parallelFor(result.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
            applyActivation(activation, target + begin, static_cast<std::size_t>(end - begin));
        });
        return result;
    }
    KORVANE_TRY(half, Tensor::uninitialized(DType::Float16, result.shape()));
    Float16* target = half.mutableData<Float16>().data();
    parallelFor(result.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
        narrowActivated(values + begin, target + begin, static_cast<std::size_t>(end - begin),
                        activation);
    });
    return half;
}

Result<Tensor> newFloat(Shape shape) {
    return Tensor::zeros(DType::Float32, std::move(shape));
}

Result<Tensor> uninitializedFloat(Shape shape) {
    return Tensor::uninitialized(DType::Float32, std::move(shape));
}

namespace {

Result<Tensor> checkedFloat(const OpCall& call, std::string_view name, Result<Tensor> value) {
    if (value && !isFloat(value->dtype())) {
        return fail(call.invalid(fmt::format("input \"{}\" must be fp16 or fp32, is {}", name,
                                             dtypeName(value->dtype()))));
    }
    return value;
}

}  // namespace

Result<Tensor> floatInput(const OpCall& call, std::string_view name) {
    return checkedFloat(call, name, call.tensor(name));
}

Result<Tensor> takeFloatInput(const OpCall& call, std::string_view name) {
    return checkedFloat(call, name, call.takeTensor(name));
}

}  // namespace korvane::platform::ml::runtime::ops
