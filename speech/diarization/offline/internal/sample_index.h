#pragma once

// Sample and frame positions computed from seconds: rounded to nearest with halves away from
// zero, then held to the signed 64-bit range (NaN gives 0), so that no conversion of an
// enormous or broken time is undefined. Pure.

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvane::speech::internal {

inline std::int64_t clampedInt64(double value) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

inline std::int64_t roundedIndex(double value) {
    return clampedInt64(std::round(value));
}

// a + b without passing the 64-bit range (both not negative).
inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max()
                                                            : a + b;
}

}  // namespace korvane::speech::internal
