#pragma once

// CanaryPrecision: the builds of the Canary recogniser's encoder and decoder. The model registry
// picks the Canary file set by it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane::speech {

enum class CanaryPrecision : std::uint8_t { int4, fp16, int8 };

inline constexpr std::array<CanaryPrecision, 3> allCanaryPrecisions{
    CanaryPrecision::int4, CanaryPrecision::fp16, CanaryPrecision::int8};

constexpr std::string_view rawValue(CanaryPrecision precision) {
    switch (precision) {
        case CanaryPrecision::int4:
            return "int4";
        case CanaryPrecision::fp16:
            return "fp16";
        case CanaryPrecision::int8:
            return "int8";
    }
    return "int4";
}

// Exact, case-sensitive match on a raw value; any other text gives none.
constexpr std::optional<CanaryPrecision> canaryPrecisionFromRawValue(std::string_view text) {
    for (auto precision : allCanaryPrecisions) {
        if (rawValue(precision) == text)
            return precision;
    }
    return std::nullopt;
}

}  // namespace korvane::speech
