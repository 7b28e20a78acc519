// Built with -ffast-math (see velmora.cmake): only under it do the C library's headers announce
// the vector forms of logf, sinf and cosf that the loop below is turned into. The loop is a plain
// map over values in (0, 1], so the relaxed rules change nothing else.

#include "speech/tts/velmora/velmora_box_muller.h"

#include <cmath>
#include <vector>

namespace korvane::speech::internal {

namespace {

#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void velmoraCosines(const float* angles, float* out, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::cos(angles[k]);
}

#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void velmoraSines(const float* angles, float* out, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::sin(angles[k]);
}

}  // namespace

#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void velmoraBoxMullerPairs(const float* u1, const float* u2, float* out, std::size_t pairs) {
    // Separate plain maps: the compiler would fuse a sine and cosine of one angle into sincosf,
    // which has no vector form, so each gets a loop of its own.
    std::vector<float> rho(pairs), theta(pairs), cosine(pairs), sine(pairs);
    for (std::size_t k = 0; k < pairs; ++k)
        rho[k] = std::sqrt(-2.0f * std::log(u1[k]));
    for (std::size_t k = 0; k < pairs; ++k)
        theta[k] = 6.2831850f * u2[k];
    velmoraCosines(theta.data(), cosine.data(), pairs);
    velmoraSines(theta.data(), sine.data(), pairs);
    for (std::size_t k = 0; k < pairs; ++k) {
        out[2 * k] = rho[k] * cosine[k];
        out[2 * k + 1] = rho[k] * sine[k];
    }
}

}  // namespace korvane::speech::internal
