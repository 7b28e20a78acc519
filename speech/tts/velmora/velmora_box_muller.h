#pragma once

// The Box-Muller step of Velmora's noise over a block of uniform pairs: for each pair,
// rho = sqrt(-2 ln u1) and theta = 6.2831850 u2, giving rho cos theta then rho sin theta. Built
// with fast-math so that the loop runs on the C library's vector logf, sinf and cosf, sixteen or
// eight lanes wide where the processor has them; results agree with the scalar road to a few units
// in the last place. Internal to the noise generator.

#include <cstddef>

namespace korvane::speech::internal {

// out[2k] = rho cos theta, out[2k + 1] = rho sin theta for k < pairs.
void velmoraBoxMullerPairs(const float* u1, const float* u2, float* out, std::size_t pairs);

}  // namespace korvane::speech::internal
