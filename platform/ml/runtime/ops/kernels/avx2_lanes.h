#pragma once

// Eight-lane maps that more than one of the kernels' AVX2 roads apply, defined once so that every
// road gives the same bits: the sigmoid op's and a layer's output rounded with its activation
// folded in. The lanes are x86-64 only; internal to the kernels.

#if defined(__x86_64__)
#include <immintrin.h>

// glibc's eight-lane expf (libmvec).
extern "C" __attribute__((target("avx2,fma"))) __m256 _ZGVdN8v_expf(__m256 x);
#endif

namespace korvane::platform::ml::runtime::ops {

// The exponents whose exponential is below the smallest normal float. glibc's vector expf takes
// a whole vector to its scalar road when one lane's result would be subnormal.
inline constexpr float kSubnormalExponentBelow = -87.33f;

#if defined(__x86_64__)

// sigmoid(x), or x · sigmoid(x) (SiLU) when `timesInput`, of eight lanes: 1 / (1 + exp(-x)),
// exp(-x) raised to the bound where it would be subnormal, which keeps expf on its fast road and
// changes nothing (1 + e is 1 either way).
__attribute__((target("avx2,fma"))) inline __m256 sigmoidLanesAvx2(__m256 x, bool timesInput) {
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 e = _ZGVdN8v_expf(_mm256_max_ps(_mm256_set1_ps(kSubnormalExponentBelow),
                                                 _mm256_sub_ps(_mm256_setzero_ps(), x)));
    return _mm256_div_ps(timesInput ? x : one, _mm256_add_ps(one, e));
}
#endif

}  // namespace korvane::platform::ml::runtime::ops
