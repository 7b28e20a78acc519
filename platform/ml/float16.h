#pragma once

// Float16: an IEEE 754 binary16 value as it is stored in half-precision multi-arrays, with the
// conversions to and from single precision. Narrowing rounds to nearest, ties to even; values past
// the largest finite half (65504) become infinity, tiny values become subnormals or signed zero,
// and NaN stays NaN (quiet). Plain functions, safe from any thread.

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane::platform::ml {

struct Float16 {
    std::uint16_t bits = 0;

    static Float16 fromFloat(float value);
    float toFloat() const;

    bool operator==(const Float16&) const = default;
};

static_assert(sizeof(Float16) == 2);

// Converts `source.size()` values; `destination` must be at least as long (extra room is left
// untouched). Returns the number of values converted: min of the two lengths. Eight values at a
// time where the processor has half-precision conversions (F16C), sixteen where it has AVX-512,
// with the same results as the value-by-value conversions above (but for a signalling NaN, which
// comes out quiet).
std::size_t convertToFloat16(std::span<const float> source, std::span<Float16> destination);
std::size_t convertToFloat32(std::span<const Float16> source, std::span<float> destination);

// True where the processor has the half-precision conversions (F16C), which kernels with
// conversions of their own may use (checked once).
bool processorConvertsHalves();

}  // namespace korvane::platform::ml
