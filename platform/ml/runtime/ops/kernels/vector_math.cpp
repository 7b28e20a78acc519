#include "platform/ml/runtime/ops/kernels/vector_math.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/kernels/avx2_lanes.h"
#include "platform/ml/runtime/ops/kernels/avx512_lanes.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// The exponents whose exponential expFlushedInPlace takes as zero.
constexpr float kFlushedBelow = kSubnormalExponentBelow;

void expScalar(float* values, std::size_t count, bool flushed) {
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = flushed && values[i] < kFlushedBelow ? 0.0f : std::exp(values[i]);
    }
}

void sigmoidScalar(float* values, std::size_t count, bool timesInput) {
    for (std::size_t i = 0; i < count; ++i) {
        const float s = 1.0f / (1.0f + std::exp(-values[i]));
        values[i] = timesInput ? values[i] * s : s;
    }
}

// The row reductions' plain road. Softmax sums in sixteen float lanes and the normalisations in
// eight double lanes, and the wide road takes the same additions in the same order, so both
// roads give the same bits (and the bits these kernels gave before they had a wide road).
constexpr std::size_t kRowLanes = 16;
constexpr std::size_t kDoubleLanes = 8;

// Every road's finish of the lanes after the last whole block: the maximum takes the `left`
// values after it into the first lanes, then the largest lane; the sum adds the lanes in order,
// then those values.
float finishMax(float* lanes, const float* rest, std::size_t left) {
    for (std::size_t j = 0; j < left; ++j) {
        lanes[j] = std::max(lanes[j], rest[j]);
    }
    return *std::max_element(lanes, lanes + kRowLanes);
}

float finishSum(const float* lanes, const float* rest, std::size_t left) {
    float sum = 0.0f;
    for (std::size_t j = 0; j < kRowLanes; ++j) {
        sum += lanes[j];
    }
    for (std::size_t j = 0; j < left; ++j) {
        sum += rest[j];
    }
    return sum;
}

float maxPlain(const float* values, std::size_t count) {
    float lanes[kRowLanes];
    std::fill(lanes, lanes + kRowLanes, -INFINITY);
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        for (std::size_t j = 0; j < kRowLanes; ++j) {
            lanes[j] = std::max(lanes[j], values[i + j]);
        }
    }
    return finishMax(lanes, values + i, count - i);
}

// The lanes in order, then the values after the last whole block.
float sumPlain(const float* values, std::size_t count) {
    float lanes[kRowLanes] = {};
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        for (std::size_t j = 0; j < kRowLanes; ++j) {
            lanes[j] += values[i + j];
        }
    }
    return finishSum(lanes, values + i, count - i);
}

// Every road's finish of the double lanes: the tail's sum, then the lanes in order.
double addLanes(const double* lanes, double tail) {
    for (std::size_t k = 0; k < kDoubleLanes; ++k) {
        tail += lanes[k];
    }
    return tail;
}

// The sum of term(0) ... term(count - 1) in double: eight partial sums over whole blocks (one
// chain of dependent additions held a 512-wide layer norm to one addition every few cycles), the
// values after the last block first, then the partial sums in order.
template <class Term>
double sumInDoubleLanes(std::size_t count, Term term) {
    double partial[kDoubleLanes] = {};
    std::size_t i = 0;
    for (; i + kDoubleLanes <= count; i += kDoubleLanes) {
        for (std::size_t k = 0; k < kDoubleLanes; ++k) {
            partial[k] += term(i + k);
        }
    }
    double tail = 0.0;
    for (; i < count; ++i) {
        tail += term(i);
    }
    return addLanes(partial, tail);
}

RunMoments momentsPlain(const float* values, std::size_t count) {
    const auto n = static_cast<double>(count);
    const double mean =
        sumInDoubleLanes(count, [values](std::size_t i) { return double{values[i]}; }) / n;
    const double squares = sumInDoubleLanes(count, [values, mean](std::size_t i) {
        const double d = values[i] - mean;
        return d * d;
    });
    return {mean, squares / n};
}

void shiftAndScalePlain(const float* values, float* target, std::size_t count, float shift,
                        float scale) {
    for (std::size_t i = 0; i < count; ++i) {
        target[i] = (values[i] - shift) * scale;
    }
}

#if defined(__x86_64__)
// Eight of expFlushedInPlace's exponentials: a flushed lane is raised to the bound first (max
// returns its second operand, x, for a NaN) and then cleared, so the vector stays on expf's fast
// road.
__attribute__((target("avx2,fma"))) inline __m256 flushedExpLanes(__m256 x) {
    const __m256 bound = _mm256_set1_ps(kFlushedBelow);
    const __m256 tiny = _mm256_cmp_ps(x, bound, _CMP_LT_OQ);
    return _mm256_andnot_ps(tiny, _ZGVdN8v_expf(_mm256_max_ps(bound, x)));
}

__attribute__((target("avx2,fma"))) void expVector(float* values, std::size_t count, bool flushed) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 x = _mm256_loadu_ps(values + i);
        _mm256_storeu_ps(values + i, flushed ? flushedExpLanes(x) : _ZGVdN8v_expf(x));
    }
    expScalar(values + i, count - i, flushed);
}

__attribute__((target("avx2,fma"))) void sigmoidVector(float* values, std::size_t count,
                                                       bool timesInput) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        _mm256_storeu_ps(values + i, sigmoidLanesAvx2(_mm256_loadu_ps(values + i), timesInput));
    }
    sigmoidScalar(values + i, count - i, timesInput);
}

// Checked once: processors without AVX2 and FMA take the scalar road.
const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}();

// The row reductions' AVX2 road: the plain road's sixteen lanes as two vectors (its eight double
// lanes as two), the tail in plain code, the same operations in the same order. Without FMA in
// the target no product is fused into a sum.
__attribute__((target("avx2"))) float maxAvx2(const float* values, std::size_t count) {
    __m256 low = _mm256_set1_ps(-INFINITY);
    __m256 high = low;
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        // The value first: a NaN value leaves the lane as std::max(lane, value) does.
        low = _mm256_max_ps(_mm256_loadu_ps(values + i), low);
        high = _mm256_max_ps(_mm256_loadu_ps(values + i + 8), high);
    }
    float lanes[kRowLanes];
    _mm256_storeu_ps(lanes, low);
    _mm256_storeu_ps(lanes + 8, high);
    return finishMax(lanes, values + i, count - i);
}

__attribute__((target("avx2"))) float sumAvx2(const float* values, std::size_t count) {
    __m256 low = _mm256_setzero_ps();
    __m256 high = low;
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        low = _mm256_add_ps(low, _mm256_loadu_ps(values + i));
        high = _mm256_add_ps(high, _mm256_loadu_ps(values + i + 8));
    }
    float lanes[kRowLanes];
    _mm256_storeu_ps(lanes, low);
    _mm256_storeu_ps(lanes + 8, high);
    return finishSum(lanes, values + i, count - i);
}

// sumInDoubleLanes's finish: the tail's sum, then the lanes in order.
__attribute__((target("avx2"))) double finishDoubleLanes(__m256d low, __m256d high, double tail) {
    double lanes[kDoubleLanes];
    _mm256_storeu_pd(lanes, low);
    _mm256_storeu_pd(lanes + 4, high);
    return addLanes(lanes, tail);
}

// momentsAvx2's second pass: the variance about `mean`.
__attribute__((target("avx2"))) RunMoments withVarianceAvx2(const float* values, std::size_t count,
                                                            double mean) {
    const auto n = static_cast<double>(count);
    const std::size_t whole = count / kDoubleLanes * kDoubleLanes;
    const __m256d center = _mm256_set1_pd(mean);
    __m256d low = _mm256_setzero_pd();
    __m256d high = low;
    for (std::size_t i = 0; i < whole; i += kDoubleLanes) {
        const __m256d d0 = _mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(values + i)), center);
        const __m256d d1 = _mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(values + i + 4)), center);
        low = _mm256_add_pd(low, _mm256_mul_pd(d0, d0));
        high = _mm256_add_pd(high, _mm256_mul_pd(d1, d1));
    }
    double tail = 0.0;
    for (std::size_t i = whole; i < count; ++i) {
        const double d = values[i] - mean;
        tail += d * d;
    }
    return {mean, finishDoubleLanes(low, high, tail) / n};
}

__attribute__((target("avx2"))) RunMoments momentsAvx2(const float* values, std::size_t count) {
    const std::size_t whole = count / kDoubleLanes * kDoubleLanes;
    __m256d low = _mm256_setzero_pd();
    __m256d high = low;
    for (std::size_t i = 0; i < whole; i += kDoubleLanes) {
        low = _mm256_add_pd(low, _mm256_cvtps_pd(_mm_loadu_ps(values + i)));
        high = _mm256_add_pd(high, _mm256_cvtps_pd(_mm_loadu_ps(values + i + 4)));
    }
    double tail = 0.0;
    for (std::size_t i = whole; i < count; ++i) {
        tail += values[i];
    }
    return withVarianceAvx2(values, count,
                            finishDoubleLanes(low, high, tail) / static_cast<double>(count));
}

// widenedMoments on the AVX2 road: momentsAvx2's sums beside the widening.
__attribute__((target("avx2,f16c"))) RunMoments widenedMomentsAvx2(const Float16* source,
                                                                   float* row, std::size_t count) {
    const std::size_t whole = count / kDoubleLanes * kDoubleLanes;
    __m256d low = _mm256_setzero_pd();
    __m256d high = low;
    for (std::size_t i = 0; i < whole; i += kDoubleLanes) {
        const __m256 values =
            _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i)));
        _mm256_storeu_ps(row + i, values);
        low = _mm256_add_pd(low, _mm256_cvtps_pd(_mm256_castps256_ps128(values)));
        high = _mm256_add_pd(high, _mm256_cvtps_pd(_mm256_extractf128_ps(values, 1)));
    }
    double tail = 0.0;
    for (std::size_t i = whole; i < count; ++i) {
        row[i] = source[i].toFloat();
        tail += row[i];
    }
    return withVarianceAvx2(row, count,
                            finishDoubleLanes(low, high, tail) / static_cast<double>(count));
}

// normalizedHalf on the AVX2 road: shiftAndScaleAvx2's lanes, then the per-value scale and offset
// as the plain code takes them (a product, then a sum: no FMA in the target), rounded eight at a
// time.
__attribute__((target("avx2,f16c"))) void normalizedHalfAvx2(const float* row, Float16* target,
                                                             std::size_t count, float shift,
                                                             float scale, const float* gamma,
                                                             const float* beta) {
    const __m256 by = _mm256_set1_ps(shift);
    const __m256 times = _mm256_set1_ps(scale);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 normal = _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(row + i), by), times);
        const __m256 value = _mm256_add_ps(_mm256_mul_ps(normal, _mm256_loadu_ps(gamma + i)),
                                           _mm256_loadu_ps(beta + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         _mm256_cvtps_ph(value, _MM_FROUND_TO_NEAREST_INT));
    }
    for (; i < count; ++i) {
        const float normal = (row[i] - shift) * scale;
        target[i] = Float16::fromFloat(normal * gamma[i] + beta[i]);
    }
}

__attribute__((target("avx2"))) void shiftAndScaleAvx2(const float* values, float* target,
                                                       std::size_t count, float shift,
                                                       float scale) {
    const __m256 by = _mm256_set1_ps(shift);
    const __m256 times = _mm256_set1_ps(scale);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        _mm256_storeu_ps(target + i,
                         _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(values + i), by), times));
    }
    shiftAndScalePlain(values + i, target + i, count - i, shift, scale);
}

// softmaxHalfRowFused's lanes: eight values widened, and with `scaled` multiplied by `by` and
// rounded to fp16 and back.
__attribute__((target("avx2,f16c"))) inline __m256 widenedLanes(const Float16* at, __m256 by,
                                                                bool scaled) {
    const __m256 x = _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    return scaled
               ? _mm256_cvtph_ps(_mm256_cvtps_ph(_mm256_mul_ps(x, by), _MM_FROUND_TO_NEAREST_INT))
               : x;
}

// softmaxHalfRowFused on the AVX2 road: maxAvx2's and sumAvx2's lanes beside the widening and
// the exponentials (the exponentials of whole vectors of eight, then the tail's one by one, as
// expVector takes them), the shift by the maximum as shiftAndScale's (times one, which is
// exact), and the scale by the sum's reciprocal (less zero, also exact).
__attribute__((target("avx2,fma,f16c"))) void softmaxHalfRowAvx2(const Float16* source,
                                                                 Float16* target, float* row,
                                                                 std::size_t count,
                                                                 const float* scale) {
    const bool scaled = scale != nullptr;
    const __m256 by = _mm256_set1_ps(scaled ? *scale : 1.0f);
    __m256 low = _mm256_set1_ps(-INFINITY);
    __m256 high = low;
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        const __m256 first = widenedLanes(source + i, by, scaled);
        const __m256 second = widenedLanes(source + i + 8, by, scaled);
        _mm256_storeu_ps(row + i, first);
        _mm256_storeu_ps(row + i + 8, second);
        low = _mm256_max_ps(first, low);
        high = _mm256_max_ps(second, high);
    }
    const std::size_t whole = i;
    for (; i + 8 <= count; i += 8) {
        _mm256_storeu_ps(row + i, widenedLanes(source + i, by, scaled));
    }
    for (; i < count; ++i) {
        const float x = source[i].toFloat();
        row[i] = scaled ? Float16::fromFloat(x * *scale).toFloat() : x;
    }
    float lanes[kRowLanes];
    _mm256_storeu_ps(lanes, low);
    _mm256_storeu_ps(lanes + 8, high);
    const float peak = finishMax(lanes, row + whole, count - whole);

    const __m256 shift = _mm256_set1_ps(peak);
    low = _mm256_setzero_ps();
    high = low;
    for (i = 0; i + kRowLanes <= count; i += kRowLanes) {
        const __m256 first = flushedExpLanes(_mm256_sub_ps(_mm256_loadu_ps(row + i), shift));
        const __m256 second = flushedExpLanes(_mm256_sub_ps(_mm256_loadu_ps(row + i + 8), shift));
        _mm256_storeu_ps(row + i, first);
        _mm256_storeu_ps(row + i + 8, second);
        low = _mm256_add_ps(low, first);
        high = _mm256_add_ps(high, second);
    }
    for (; i + 8 <= count; i += 8) {
        _mm256_storeu_ps(row + i, flushedExpLanes(_mm256_sub_ps(_mm256_loadu_ps(row + i), shift)));
    }
    for (std::size_t j = i; j < count; ++j) {
        row[j] -= peak;
    }
    expScalar(row + i, count - i, true);
    _mm256_storeu_ps(lanes, low);
    _mm256_storeu_ps(lanes + 8, high);
    const float inverse = 1.0f / finishSum(lanes, row + whole, count - whole);

    const __m256 times = _mm256_set1_ps(inverse);
    for (i = 0; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         _mm256_cvtps_ph(_mm256_mul_ps(_mm256_loadu_ps(row + i), times),
                                         _MM_FROUND_TO_NEAREST_INT));
    }
    for (; i < count; ++i) {
        target[i] = Float16::fromFloat(row[i] * inverse);
    }
}

// The row reductions' AVX-512 road: a tail shorter than a vector is read under a mask into the
// lanes its values would take.
__attribute__((target("avx512f"))) inline __mmask16 tailMask(std::size_t left) {
    return static_cast<__mmask16>((1u << left) - 1u);
}

__attribute__((target("avx512f"))) float maxWide(const float* values, std::size_t count) {
    __m512 lanes = _mm512_set1_ps(-INFINITY);
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        // The masked form with every lane kept: GCC 12 warns that the plain form's pass-through
        // is uninitialised.
        lanes = _mm512_mask_max_ps(lanes, 0xffff, lanes, _mm512_loadu_ps(values + i));
    }
    if (i < count) {
        lanes = _mm512_mask_max_ps(lanes, tailMask(count - i), lanes,
                                   _mm512_maskz_loadu_ps(tailMask(count - i), values + i));
    }
    float each[kRowLanes];
    _mm512_storeu_ps(each, lanes);
    return *std::max_element(each, each + kRowLanes);
}

__attribute__((target("avx512f"))) float sumWide(const float* values, std::size_t count) {
    __m512 lanes = _mm512_setzero_ps();
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        lanes = _mm512_add_ps(lanes, _mm512_loadu_ps(values + i));
    }
    float each[kRowLanes];
    _mm512_storeu_ps(each, lanes);
    return finishSum(each, values + i, count - i);
}

// The partial sums of sumInDoubleLanes, eight lanes an instruction, finished in its order.
__attribute__((target("avx512f"))) double finishDoubleLanes(__m512d lanes, double tail) {
    double each[kDoubleLanes];
    _mm512_storeu_pd(each, lanes);
    return addLanes(each, tail);
}

// Products and sums in the builtin forms, which the compiler never fuses into a multiply-add
// (that would round once where the plain road rounds twice), and masked with every lane kept:
// GCC 12 warns that the unmasked forms' pass-through is uninitialised.
__attribute__((target("avx512f"))) RunMoments momentsWide(const float* values, std::size_t count) {
    constexpr __mmask8 kAll = 0xff;
    const auto n = static_cast<double>(count);
    const std::size_t whole = count / kDoubleLanes * kDoubleLanes;
    __m512d lanes = _mm512_setzero_pd();
    for (std::size_t i = 0; i < whole; i += kDoubleLanes) {
        lanes = _mm512_maskz_add_round_pd(kAll, lanes,
                                          _mm512_maskz_cvtps_pd(kAll, _mm256_loadu_ps(values + i)),
                                          _MM_FROUND_CUR_DIRECTION);
    }
    double tail = 0.0;
    for (std::size_t i = whole; i < count; ++i) {
        tail += values[i];
    }
    const double mean = finishDoubleLanes(lanes, tail) / n;
    const __m512d center = _mm512_set1_pd(mean);
    lanes = _mm512_setzero_pd();
    for (std::size_t i = 0; i < whole; i += kDoubleLanes) {
        const __m512d d = _mm512_maskz_sub_round_pd(
            kAll, _mm512_maskz_cvtps_pd(kAll, _mm256_loadu_ps(values + i)), center,
            _MM_FROUND_CUR_DIRECTION);
        lanes = _mm512_maskz_add_round_pd(
            kAll, lanes, _mm512_maskz_mul_round_pd(kAll, d, d, _MM_FROUND_CUR_DIRECTION),
            _MM_FROUND_CUR_DIRECTION);
    }
    tail = 0.0;
    for (std::size_t i = whole; i < count; ++i) {
        const double d = values[i] - mean;
        tail += d * d;
    }
    return {mean, finishDoubleLanes(lanes, tail) / n};
}

__attribute__((target("avx512f"))) void shiftAndScaleWide(const float* values, float* target,
                                                          std::size_t count, float shift,
                                                          float scale) {
    const __m512 by = _mm512_set1_ps(shift);
    const __m512 times = _mm512_set1_ps(scale);
    std::size_t i = 0;
    for (; i + kRowLanes <= count; i += kRowLanes) {
        _mm512_storeu_ps(target + i,
                         _mm512_mul_ps(_mm512_sub_ps(_mm512_loadu_ps(values + i), by), times));
    }
    if (i < count) {
        const __mmask16 kept = tailMask(count - i);
        const __m512 x = _mm512_maskz_loadu_ps(kept, values + i);
        _mm512_mask_storeu_ps(target + i, kept, _mm512_mul_ps(_mm512_sub_ps(x, by), times));
    }
}

const bool kHasAvx512 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
}();

// The maps sixteen values an instruction, with glibc's sixteen-lane expf, where the processor has
// AVX-512. A tail shorter than a vector is read and written under a mask (its other lanes take
// exp(0), which is not stored), not value by value: a softmax row of 250 spent as long on its
// last ten values in std::exp as on the rest.
__attribute__((target("avx512f"))) inline __m512 expLanes(__m512 x, bool flushed) {
    if (!flushed) {
        return _ZGVeN16v_expf(x);
    }
    const __m512 bound = _mm512_set1_ps(kFlushedBelow);
    const __mmask16 kept = _mm512_cmp_ps_mask(x, bound, _CMP_NLT_UQ);
    // The zero-masked max of every lane: GCC 12 warns of the plain form's undefined source.
    return _mm512_maskz_mov_ps(kept, _ZGVeN16v_expf(_mm512_maskz_max_ps(0xffff, bound, x)));
}

__attribute__((target("avx512f"))) void expWide(float* values, std::size_t count, bool flushed) {
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        _mm512_storeu_ps(values + i, expLanes(_mm512_loadu_ps(values + i), flushed));
    }
    if (i < count) {
        const __mmask16 lanes = tailMask(count - i);
        _mm512_mask_storeu_ps(values + i, lanes,
                              expLanes(_mm512_maskz_loadu_ps(lanes, values + i), flushed));
    }
}

__attribute__((target("avx512f"))) void sigmoidWide(float* values, std::size_t count,
                                                    bool timesInput) {
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        _mm512_storeu_ps(values + i, sigmoidLanesAvx512(_mm512_loadu_ps(values + i), timesInput));
    }
    if (i < count) {
        const __mmask16 lanes = tailMask(count - i);
        _mm512_mask_storeu_ps(
            values + i, lanes,
            sigmoidLanesAvx512(_mm512_maskz_loadu_ps(lanes, values + i), timesInput));
    }
}
#endif

// Set while a ScopedPlainRowRoad holds the row reductions to the plain road.
std::atomic<bool> plainRowsHeld{false};

bool wideRows() {
#if defined(__x86_64__)
    return kHasAvx512 && !plainRowsHeld.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

// The AVX2 road where the processor has no AVX-512.
bool avx2Rows() {
#if defined(__x86_64__)
    return kHasAvx2 && !kHasAvx512 && !plainRowsHeld.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

void expOnRoad(float* values, std::size_t count, bool flushed) {
#if defined(__x86_64__)
    if (kHasAvx512) {
        expWide(values, count, flushed);
        return;
    }
    if (kHasAvx2) {
        expVector(values, count, flushed);
        return;
    }
#endif
    expScalar(values, count, flushed);
}

}  // namespace

void expInPlace(float* values, std::size_t count) {
    expOnRoad(values, count, false);
}

void expFlushedInPlace(float* values, std::size_t count) {
    expOnRoad(values, count, true);
}

void sigmoidInPlace(float* values, std::size_t count, bool timesInput) {
#if defined(__x86_64__)
    if (kHasAvx512) {
        sigmoidWide(values, count, timesInput);
        return;
    }
    if (kHasAvx2) {
        sigmoidVector(values, count, timesInput);
        return;
    }
#endif
    sigmoidScalar(values, count, timesInput);
}

float maxOf(const float* values, std::size_t count) {
#if defined(__x86_64__)
    if (wideRows()) {
        return maxWide(values, count);
    }
    if (avx2Rows()) {
        return maxAvx2(values, count);
    }
#endif
    return maxPlain(values, count);
}

float sumOf(const float* values, std::size_t count) {
#if defined(__x86_64__)
    if (wideRows()) {
        return sumWide(values, count);
    }
    if (avx2Rows()) {
        return sumAvx2(values, count);
    }
#endif
    return sumPlain(values, count);
}

RunMoments runMoments(const float* values, std::size_t count) {
#if defined(__x86_64__)
    if (wideRows()) {
        return momentsWide(values, count);
    }
    if (avx2Rows()) {
        return momentsAvx2(values, count);
    }
#endif
    return momentsPlain(values, count);
}

void shiftAndScale(const float* values, float* target, std::size_t count, float shift,
                   float scale) {
#if defined(__x86_64__)
    if (wideRows()) {
        shiftAndScaleWide(values, target, count, shift, scale);
        return;
    }
    if (avx2Rows()) {
        shiftAndScaleAvx2(values, target, count, shift, scale);
        return;
    }
#endif
    shiftAndScalePlain(values, target, count, shift, scale);
}

namespace {

// Whether the fused half-precision rows run: the AVX2 road, on a processor that converts halves.
[[maybe_unused]] bool halfRowsOnAvx2() {
#if defined(__x86_64__)
    return avx2Rows() && processorConvertsHalves();
#else
    return false;
#endif
}

}  // namespace

bool widenedMoments(const Float16* source, float* row, std::size_t count, RunMoments& moments) {
#if defined(__x86_64__)
    if (halfRowsOnAvx2()) {
        moments = widenedMomentsAvx2(source, row, count);
        return true;
    }
#endif
    return false;
}

bool normalizedHalf(const float* row, Float16* target, std::size_t count, float shift, float scale,
                    const float* gamma, const float* beta) {
#if defined(__x86_64__)
    if (halfRowsOnAvx2()) {
        normalizedHalfAvx2(row, target, count, shift, scale, gamma, beta);
        return true;
    }
#endif
    return false;
}

bool softmaxHalfRowFused(const Float16* source, Float16* target, float* row, std::size_t count,
                         const float* scale) {
#if defined(__x86_64__)
    if (halfRowsOnAvx2()) {
        softmaxHalfRowAvx2(source, target, row, count, scale);
        return true;
    }
#endif
    return false;
}

ScopedPlainRowRoad::ScopedPlainRowRoad() : previous_(plainRowsHeld.exchange(true)) {}

ScopedPlainRowRoad::~ScopedPlainRowRoad() {
    plainRowsHeld.store(previous_);
}

}  // namespace korvane::platform::ml::runtime::ops
