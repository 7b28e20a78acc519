#include "platform/ml/float16.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace korvane::platform::ml {

namespace {

constexpr std::uint32_t kFloatExponentMask = 0x7f800000u;
// 2^-14, the smallest normal half; below it results are subnormal.
constexpr std::uint32_t kSmallestNormalHalf = 0x38800000u;
// 2^-25, half of the smallest subnormal half: at or below it everything rounds to zero.
constexpr std::uint32_t kHalfOfSmallestSubnormal = 0x33000000u;
// 65520, halfway between 65504 (largest finite half) and 65536: ties go to the even neighbour,
// which is infinity.
constexpr std::uint32_t kFirstOverflow = 0x477ff000u;
// A half's exponent field shifted to the float's exponent place, and the difference of the biases
// (127 - 15) in that place.
constexpr std::uint32_t kHalfExponentInFloat = 0x1fu << 23;
constexpr std::uint32_t kRebias = 112u << 23;

// Rounds `value >> shift` to nearest, ties to even.
std::uint32_t shiftRoundingToEven(std::uint32_t value, unsigned shift) {
    const std::uint32_t result = value >> shift;
    const std::uint32_t remainder = value & ((1u << shift) - 1u);
    const std::uint32_t halfway = 1u << (shift - 1u);
    if (remainder > halfway || (remainder == halfway && (result & 1u) != 0))
        return result + 1u;
    return result;
}

}  // namespace

Float16 Float16::fromFloat(float value) {
    const auto bits32 = std::bit_cast<std::uint32_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits32 >> 16) & 0x8000u);
    const std::uint32_t magnitude = bits32 & 0x7fffffffu;

    if (magnitude >= kFloatExponentMask) {
        if (magnitude == kFloatExponentMask)
            return {static_cast<std::uint16_t>(sign | 0x7c00u)};
        // NaN: keep the top payload bits and force the quiet bit so it cannot turn into infinity.
        return {static_cast<std::uint16_t>(sign | 0x7e00u | ((magnitude >> 13) & 0x3ffu))};
    }
    if (magnitude >= kFirstOverflow)
        return {static_cast<std::uint16_t>(sign | 0x7c00u)};
    if (magnitude < kSmallestNormalHalf) {
        if (magnitude <= kHalfOfSmallestSubnormal)
            return {sign};
        // value = mantissa * 2^(exponent - 150); in units of the smallest subnormal (2^-24) that is
        // mantissa >> (126 - exponent). A result of 0x400 is the smallest normal, which is right.
        const std::uint32_t exponent = magnitude >> 23;
        const std::uint32_t mantissa = (magnitude & 0x7fffffu) | 0x800000u;
        const auto shift = static_cast<unsigned>(126u - exponent);
        return {static_cast<std::uint16_t>(sign | shiftRoundingToEven(mantissa, shift))};
    }
    // Normal: rebias the exponent (127 -> 15) and drop 13 mantissa bits. A carry out of the
    // mantissa correctly moves into the exponent.
    const std::uint32_t rebased = magnitude - (112u << 23);
    return {static_cast<std::uint16_t>(sign | shiftRoundingToEven(rebased, 13))};
}

float Float16::toFloat() const {
    // Exponent and mantissa moved to their float places, then rebiased (15 -> 127) with one add;
    // the kernels and their tests widen hundreds of millions of values, so the common normal
    // case takes no loop and no data-dependent branch but the two rare classes below.
    const std::uint32_t sign = static_cast<std::uint32_t>(bits & 0x8000u) << 16;
    const std::uint32_t shifted = static_cast<std::uint32_t>(bits & 0x7fffu) << 13;
    const std::uint32_t exponent = shifted & kHalfExponentInFloat;
    std::uint32_t magnitude = shifted + kRebias;
    if (exponent == kHalfExponentInFloat) {
        // Infinity and NaN: the float exponent goes to all ones; the payload is kept as it is,
        // so a signalling NaN stays signalling.
        magnitude += kRebias;
    } else if (exponent == 0) {
        // Zero or subnormal (mantissa * 2^-24): read as 2^-14 * (1 + mantissa / 1024), less
        // 2^-14, which is exact and gives a normal float (or +0, signed below).
        magnitude = std::bit_cast<std::uint32_t>(std::bit_cast<float>(magnitude + (1u << 23)) -
                                                 std::bit_cast<float>(kSmallestNormalHalf));
    }
    return std::bit_cast<float>(sign | magnitude);
}

namespace {

#if defined(__x86_64__)
// The processor's half-precision conversions (F16C: eight values an instruction; AVX-512:
// sixteen). They round to nearest even and keep subnormals and quiet NaNs exactly as fromFloat() /
// toFloat() do (a signalling NaN comes out quiet). With F16C the few values past the last group of
// eight take the plain conversion; AVX-512 converts them too, under a mask.
__attribute__((target("avx,f16c"))) void narrowVector(const float* source, Float16* destination,
                                                      std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i half =
            _mm256_cvtps_ph(_mm256_loadu_ps(source + i), _MM_FROUND_TO_NEAREST_INT);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), half);
    }
    for (; i < count; ++i)
        destination[i] = Float16::fromFloat(source[i]);
}

__attribute__((target("avx,f16c"))) void widenVector(const Float16* source, float* destination,
                                                     std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        _mm256_storeu_ps(destination + i, _mm256_cvtph_ps(half));
    }
    for (; i < count; ++i)
        destination[i] = source[i].toFloat();
}

__attribute__((target("avx512f"))) void narrowWide(const float* source, Float16* destination,
                                                   std::size_t count) {
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        // The zero-masked forms: the plain ones start from an undefined register, which GCC 12
        // warns about.
        const __m256i low =
            _mm512_maskz_cvtps_ph(0xffff, _mm512_loadu_ps(source + i), _MM_FROUND_TO_NEAREST_INT);
        const __m256i high = _mm512_maskz_cvtps_ph(0xffff, _mm512_loadu_ps(source + i + 16),
                                                   _MM_FROUND_TO_NEAREST_INT);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i), low);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i + 16), high);
    }
    // The last 1-31 values through a masked load and a small copy: runs of a few dozen values
    // (rows of a convolution's unfolded input) spent most of their time value by value.
    for (; i < count; i += 16) {
        const std::size_t n = std::min<std::size_t>(16, count - i);
        const auto mask = static_cast<__mmask16>((1u << n) - 1u);
        const __m256i half = _mm512_maskz_cvtps_ph(0xffff, _mm512_maskz_loadu_ps(mask, source + i),
                                                   _MM_FROUND_TO_NEAREST_INT);
        Float16 values[16];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(values), half);
        std::copy_n(values, n, destination + i);
    }
}

__attribute__((target("avx512f"))) void widenWide(const Float16* source, float* destination,
                                                  std::size_t count) {
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 16));
        _mm512_storeu_ps(destination + i, _mm512_maskz_cvtph_ps(0xffff, low));
        _mm512_storeu_ps(destination + i + 16, _mm512_maskz_cvtph_ps(0xffff, high));
    }
    for (; i < count; i += 16) {
        const std::size_t n = std::min<std::size_t>(16, count - i);
        Float16 values[16] = {};
        std::copy_n(source + i, n, values);
        const __m256i half = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values));
        _mm512_mask_storeu_ps(destination + i, static_cast<__mmask16>((1u << n) - 1u),
                              _mm512_maskz_cvtph_ps(0xffff, half));
    }
}

enum class Conversions { Plain, F16C, Avx512 };

// Checked once: processors without F16C (and builds for other architectures) convert value by
// value.
const Conversions kConversions = [] {
    // F16C is read from CPUID itself: not every compiler's __builtin_cpu_supports knows it.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0)
        return Conversions::Plain;
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx") || (ecx & bit_F16C) == 0)
        return Conversions::Plain;
    return __builtin_cpu_supports("avx512f") ? Conversions::Avx512 : Conversions::F16C;
}();
#endif

}  // namespace

bool processorConvertsHalves() {
#if defined(__x86_64__)
    return kConversions != Conversions::Plain;
#else
    return false;
#endif
}

std::size_t convertToFloat16(std::span<const float> source, std::span<Float16> destination) {
    const std::size_t count = std::min(source.size(), destination.size());
#if defined(__x86_64__)
    if (kConversions == Conversions::Avx512) {
        narrowWide(source.data(), destination.data(), count);
        return count;
    }
    if (kConversions == Conversions::F16C) {
        narrowVector(source.data(), destination.data(), count);
        return count;
    }
#endif
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = Float16::fromFloat(source[i]);
    return count;
}

std::size_t convertToFloat32(std::span<const Float16> source, std::span<float> destination) {
    const std::size_t count = std::min(source.size(), destination.size());
#if defined(__x86_64__)
    if (kConversions == Conversions::Avx512) {
        widenWide(source.data(), destination.data(), count);
        return count;
    }
    if (kConversions == Conversions::F16C) {
        widenVector(source.data(), destination.data(), count);
        return count;
    }
#endif
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = source[i].toFloat();
    return count;
}

}  // namespace korvane::platform::ml
