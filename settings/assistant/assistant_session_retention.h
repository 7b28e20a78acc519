#pragma once

// How long saved assistant sessions are kept. Stored as the case name; a text that names no case
// (letter case counts) gives none. Each case has a title in the interface language, shown by the
// retention picker of the settings, in the order of the cases.

#include <optional>
#include <string>
#include <string_view>

#include "core/forever_macro_guard.h"
#include "core/localized.h"
#include "settings/storage/raw_value.h"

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

// The retention's title in the interface language ("30 Days", "90 Days", "1 Year", "Forever").
inline std::string title(AssistantSessionRetention value) {
    switch (value) {
        case AssistantSessionRetention::month:
            return localized("AssistantSessionRetention", "30 Days");
        case AssistantSessionRetention::quarter:
            return localized("AssistantSessionRetention", "90 Days");
        case AssistantSessionRetention::year:
            return localized("AssistantSessionRetention", "1 Year");
        case AssistantSessionRetention::forever:
            return localized("AssistantSessionRetention", "Forever");
    }
    return {};
}

}  // namespace korvane
