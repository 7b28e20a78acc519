// Built with -ffast-math (see speech/CMakeLists.txt): only under it do the C library's headers
// announce the vector forms of logf that the loop below is turned into. The loop is a plain map,
// so the relaxed rules change nothing else; NaN and infinity still reach logf's vector form, which
// treats them as logf does.

#include "speech/audio/internal/vector_log.h"

#include <cmath>

namespace korvane::speech::internal {

// Compiled for AVX-512, for AVX2 and for any x86-64, and picked for the processor when the
// program loads: each build calls the widest vector logf it has (sixteen, eight or four lanes).
#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void naturalLogInPlace(std::span<float> values) {
    float* data = values.data();
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i)
        data[i] = std::log(data[i]);
}

}  // namespace korvane::speech::internal
