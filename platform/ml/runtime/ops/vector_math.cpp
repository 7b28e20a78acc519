#include "platform/ml/runtime/ops/vector_math.h"

#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace korvane::platform::ml::runtime::ops {

namespace {

void expScalar(float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = std::exp(values[i]);
    }
}

void sigmoidScalar(float* values, std::size_t count, bool timesInput) {
    for (std::size_t i = 0; i < count; ++i) {
        const float s = 1.0f / (1.0f + std::exp(-values[i]));
        values[i] = timesInput ? values[i] * s : s;
    }
}

#if defined(__x86_64__)
extern "C" __attribute__((target("avx2,fma"))) __m256 _ZGVdN8v_expf(__m256 x);

__attribute__((target("avx2,fma"))) void expVector(float* values, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        _mm256_storeu_ps(values + i, _ZGVdN8v_expf(_mm256_loadu_ps(values + i)));
    }
    expScalar(values + i, count - i);
}

__attribute__((target("avx2,fma"))) void sigmoidVector(float* values, std::size_t count,
                                                       bool timesInput) {
    const __m256 one = _mm256_set1_ps(1.0f);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 x = _mm256_loadu_ps(values + i);
        const __m256 e = _ZGVdN8v_expf(_mm256_sub_ps(_mm256_setzero_ps(), x));
        const __m256 numerator = timesInput ? x : one;
        _mm256_storeu_ps(values + i, _mm256_div_ps(numerator, _mm256_add_ps(one, e)));
    }
    sigmoidScalar(values + i, count - i, timesInput);
}

// Checked once: processors without AVX2 and FMA take the scalar road.
const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}();
#endif

}  // namespace

void expInPlace(float* values, std::size_t count) {
#if defined(__x86_64__)
    if (kHasAvx2) {
        expVector(values, count);
        return;
    }
#endif
    expScalar(values, count);
}

void sigmoidInPlace(float* values, std::size_t count, bool timesInput) {
#if defined(__x86_64__)
    if (kHasAvx2) {
        sigmoidVector(values, count, timesInput);
        return;
    }
#endif
    sigmoidScalar(values, count, timesInput);
}

}  // namespace korvane::platform::ml::runtime::ops
