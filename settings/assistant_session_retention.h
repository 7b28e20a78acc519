#pragma once

// How long saved assistant sessions are kept. Stored as the case name; a text that names no case
// (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/raw_value.h"

namespace korvane {

enum class AssistantSessionRetention { month, quarter, year, forever };

inline constexpr RawValueTable<AssistantSessionRetention, 4> kAssistantSessionRetentionRawValues{{
    {AssistantSessionRetention::month, "month"},
    {AssistantSessionRetention::quarter, "quarter"},
    {AssistantSessionRetention::year, "year"},
    {AssistantSessionRetention::forever, "forever"},
}};

inline constexpr auto allAssistantSessionRetentions =
    allCasesIn(kAssistantSessionRetentionRawValues);

constexpr std::string_view rawValue(AssistantSessionRetention value) {
    return rawValueIn(kAssistantSessionRetentionRawValues, value);
}

constexpr std::optional<AssistantSessionRetention> assistantSessionRetentionFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantSessionRetentionRawValues, text);
}

}  // namespace korvane
