#pragma once

// Supertonic3Quantization and Supertonic3VectorEstimator: which vector-estimator model a
// Supertonic 3 store loads: one quantised model for any latent length (dynamic), three
// quantised fixed-length models for the latent lengths 128, 256 and 512 loaded as first needed
// (aneBucketed, the default with int4), or the half-precision model at the repository root
// (fp16Dynamic). The hub variant ("dyn-<q>", "ane-<q>" or none) tells the cache test and the
// download which files are required. Plain values; any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech {

enum class Supertonic3Quantization : std::uint8_t { int8, int6, int4 };

inline constexpr std::array<Supertonic3Quantization, 3> allSupertonic3Quantizations{
    Supertonic3Quantization::int8, Supertonic3Quantization::int6, Supertonic3Quantization::int4};

// "int8", "int6", "int4".
std::string_view rawValue(Supertonic3Quantization quantization);
std::optional<Supertonic3Quantization> supertonic3QuantizationFromRawValue(std::string_view text);

struct Supertonic3VectorEstimator {
    enum class Kind : std::uint8_t { dynamic, aneBucketed, fp16Dynamic };

    Kind kind = Kind::aneBucketed;
    // Meaningful for dynamic and aneBucketed only.
    Supertonic3Quantization quantization = Supertonic3Quantization::int4;

    static constexpr Supertonic3VectorEstimator dynamic(Supertonic3Quantization q) {
        return {Kind::dynamic, q};
    }
    static constexpr Supertonic3VectorEstimator aneBucketed(Supertonic3Quantization q) {
        return {Kind::aneBucketed, q};
    }
    static constexpr Supertonic3VectorEstimator fp16Dynamic() {
        return {Kind::fp16Dynamic, Supertonic3Quantization::int4};
    }
    static constexpr Supertonic3VectorEstimator defaultOption() {
        return aneBucketed(Supertonic3Quantization::int4);
    }

    // "dyn-<q>", "ane-<q>", or none for fp16Dynamic.
    std::optional<std::string> hubVariant() const;

    // The same case and, for the quantised cases, the same quantization.
    bool operator==(const Supertonic3VectorEstimator& other) const {
        return kind == other.kind &&
               (kind == Kind::fp16Dynamic || quantization == other.quantization);
    }
};

}  // namespace korvane::speech
