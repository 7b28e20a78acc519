// Built with -ffast-math (see speech/CMakeLists.txt): only under it do the C library's headers
// announce the vector forms of logf that the loop below is turned into. The loop is a plain map,
// so the relaxed rules change nothing else; NaN and infinity still reach logf's vector form, which
// treats them as logf does.

#include "speech/audio/internal/vector_log.h"

#include <cmath>

namespace korvane::speech::internal {

void naturalLogInPlace(std::span<float> values) {
    float* data = values.data();
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i)
        data[i] = std::log(data[i]);
}

}  // namespace korvane::speech::internal
