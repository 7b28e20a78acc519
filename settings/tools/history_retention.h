#pragma once

// How long dictation and clipboard history entries are kept. Stored as the case name; a text that
// names no case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "core/forever_macro_guard.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class HistoryRetention { day, week, month, forever };

inline constexpr RawValueTable<HistoryRetention, 4> kHistoryRetentionRawValues{{
    {HistoryRetention::day, "day"},
    {HistoryRetention::week, "week"},
    {HistoryRetention::month, "month"},
    {HistoryRetention::forever, "forever"},
}};

inline constexpr auto allHistoryRetentions = allCasesIn(kHistoryRetentionRawValues);

constexpr std::string_view rawValue(HistoryRetention value) {
    return rawValueIn(kHistoryRetentionRawValues, value);
}

constexpr std::optional<HistoryRetention> historyRetentionFromRawValue(std::string_view text) {
    return caseForRawValue(kHistoryRetentionRawValues, text);
}

}  // namespace korvane
