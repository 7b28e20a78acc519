// Built with -ffast-math (see velmora.cmake): only under it do the C library's headers announce
// the vector forms of logf, sinf and cosf that the loop below is turned into. The loop is a plain
// map over values in (0, 1], so the relaxed rules change nothing else.

#include "speech/tts/velmora/velmora_box_muller.h"

#include <cmath>

namespace korvane::speech::internal {

#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void velmoraBoxMullerPairs(const float* u1, const float* u2, float* out, std::size_t pairs) {
    for (std::size_t k = 0; k < pairs; ++k) {
        const float rho = std::sqrt(-2.0f * std::log(u1[k]));
        const float theta = 6.2831850f * u2[k];
        out[2 * k] = rho * std::cos(theta);
        out[2 * k + 1] = rho * std::sin(theta);
    }
}

}  // namespace korvane::speech::internal
