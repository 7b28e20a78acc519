#pragma once

// ContextBiasingConstants: the fixed numbers of context biasing in one place (the defaults of a
// loaded vocabulary, the rescorer's short-term and stopword floors, the similarity tiers chosen
// by vocabulary size) and five tuning values an operator can override through the environment
// without rebuilding. A tuning value is read afresh on every call; an unset or unparsable variable
// gives its fallback silently. Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/environment.h"

namespace korvane::speech::ContextBiasingConstants {

inline constexpr float defaultAlpha = 0.5f;
inline constexpr float defaultMinCtcScore = -12.0f;
inline constexpr float defaultMinSimilarity = 0.52f;
inline constexpr float defaultMinCombinedConfidence = 0.54f;
inline constexpr std::int64_t defaultMinTermLength = 3;
inline constexpr float defaultSpotterThreshold = -15.0f;
inline constexpr float shortTermLengthRatio = 0.75f;
inline constexpr std::int64_t shortTermMaxLength = 4;
inline constexpr float shortTermMinThreshold = 0.8f;
inline constexpr float stopwordMinThreshold = 0.85f;
inline constexpr std::int64_t smallVocabularyLimit = 10;
inline constexpr std::int64_t largeVocabularyLimit = 100;

// The similarity threshold and context-biasing weight ("CBW") for a vocabulary of a given size.
struct VocabSizeConfig {
    float minSimilarity = 0;
    float cbw = 0;
    bool operator==(const VocabSizeConfig&) const = default;
};

// Up to 10 terms 0.5, up to 100 terms 0.55, more 0.6; the weight is 4.5 throughout. Aliases do not
// count towards the size.
VocabSizeConfig vocabSizeConfig(std::int64_t vocabularySize);

// The readers of a tuning variable. Integer: an optional single sign and decimal digits only,
// within 64 bits. Float: the whole value as a C-locale number (hexadecimal, exponents, "inf" and
// "nan" spellings allowed), nothing when it is empty or starts with a blank. Boolean: "1", "true",
// "yes", "on" or "0", "false", "no", "off" in any case.
std::optional<std::int64_t> environmentInt(std::string_view name,
                                           const Environment& environment = processEnvironment());
std::optional<float> environmentFloat(std::string_view name,
                                      const Environment& environment = processEnvironment());
std::optional<bool> environmentBool(std::string_view name,
                                    const Environment& environment = processEnvironment());

// TAMBER_CBW_TAPER_PIVOT, else 1.
std::int64_t shortTermCbwTaperPivot(const Environment& environment = processEnvironment());
// TAMBER_CBW_TAPER_EXP, else 2.0.
float shortTermCbwTaperExponent(const Environment& environment = processEnvironment());
// TAMBER_SPOTTER_MIN_SIM, else 0.0.
float spotterRescueMinSimilarity(const Environment& environment = processEnvironment());
// TAMBER_SPOTTER_MIN_SIM_MULTI, else 0.0.
float spotterRescueMultiWordMinSimilarity(const Environment& environment = processEnvironment());
// TAMBER_SPOTTER_RESCUE, else on.
bool spotterRescueEnabled(const Environment& environment = processEnvironment());

}  // namespace korvane::speech::ContextBiasingConstants
