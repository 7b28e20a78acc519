#pragma once

// Sixteen-lane maps that more than one of the kernels' AVX-512 roads apply, defined once so that
// every road gives the same bits: the sigmoid op's, which a layer's output rounded with its
// activation folded in applies too. The lanes are x86-64 only; internal to the kernels.

#if defined(__x86_64__)
#include <immintrin.h>

#include "platform/ml/runtime/ops/kernels/avx2_lanes.h"

// glibc's sixteen-lane expf (libmvec).
extern "C" __attribute__((target("avx512f"))) __m512 _ZGVeN16v_expf(__m512 x);
#endif

namespace korvane::platform::ml::runtime::ops {

#if defined(__x86_64__)

// sigmoid(x), or x · sigmoid(x) (SiLU) when `timesInput`, of sixteen lanes, as the AVX2 road's
// eight: exp(-x) raised to the bound where it would be subnormal (1 + e is 1 either way).
__attribute__((target("avx512f"))) inline __m512 sigmoidLanesAvx512(__m512 x, bool timesInput) {
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 e = _ZGVeN16v_expf(_mm512_maskz_max_ps(
        0xffff, _mm512_set1_ps(kSubnormalExponentBelow), _mm512_sub_ps(_mm512_setzero_ps(), x)));
    return _mm512_div_ps(timesInput ? x : one, _mm512_add_ps(one, e));
}
#endif

}  // namespace korvane::platform::ml::runtime::ops
