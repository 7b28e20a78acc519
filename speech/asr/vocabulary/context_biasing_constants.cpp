#include "speech/asr/vocabulary/context_biasing_constants.h"

#include <string>

#include "core/text/ascii_text.h"
#include "speech/string_utils.h"

namespace korvane::speech::ContextBiasingConstants {

VocabSizeConfig vocabSizeConfig(std::int64_t vocabularySize) {
    if (vocabularySize > largeVocabularyLimit)
        return {0.6f, 4.5f};
    if (vocabularySize > smallVocabularyLimit)
        return {0.55f, 4.5f};
    return {0.5f, 4.5f};
}

std::optional<std::int64_t> environmentInt(std::string_view name, const Environment& environment) {
    const auto value = environment(name);
    if (!value)
        return std::nullopt;
    return StringUtils::decimalInt64(*value);
}

std::optional<float> environmentFloat(std::string_view name, const Environment& environment) {
    const auto value = environment(name);
    if (!value)
        return std::nullopt;
    return StringUtils::cLocaleFloat(*value);
}

std::optional<bool> environmentBool(std::string_view name, const Environment& environment) {
    const auto value = environment(name);
    if (!value)
        return std::nullopt;
    const std::string lowered = asciiLowercased(*value);
    if (lowered == "1" || lowered == "true" || lowered == "yes" || lowered == "on")
        return true;
    if (lowered == "0" || lowered == "false" || lowered == "no" || lowered == "off")
        return false;
    return std::nullopt;
}

std::int64_t shortTermCbwTaperPivot(const Environment& environment) {
    return environmentInt("TAMBER_CBW_TAPER_PIVOT", environment).value_or(1);
}

float shortTermCbwTaperExponent(const Environment& environment) {
    return environmentFloat("TAMBER_CBW_TAPER_EXP", environment).value_or(2.0f);
}

float spotterRescueMinSimilarity(const Environment& environment) {
    return environmentFloat("TAMBER_SPOTTER_MIN_SIM", environment).value_or(0.0f);
}

float spotterRescueMultiWordMinSimilarity(const Environment& environment) {
    return environmentFloat("TAMBER_SPOTTER_MIN_SIM_MULTI", environment).value_or(0.0f);
}

bool spotterRescueEnabled(const Environment& environment) {
    return environmentBool("TAMBER_SPOTTER_RESCUE", environment).value_or(true);
}

}  // namespace korvane::speech::ContextBiasingConstants
