#pragma once

// The kind of event meeting notes are written for; `automatic` lets the write-up detect it. Stored
// as the case name; a text that names no case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/raw_value.h"

namespace korvane {

enum class AssistantNotesFormat { automatic, meeting, lecture, oneOnOne, interview, salesCall };

// The raw value of `automatic` is "auto" (a C++ keyword, so the case has a longer name).
inline constexpr RawValueTable<AssistantNotesFormat, 6> kAssistantNotesFormatRawValues{{
    {AssistantNotesFormat::automatic, "auto"},
    {AssistantNotesFormat::meeting, "meeting"},
    {AssistantNotesFormat::lecture, "lecture"},
    {AssistantNotesFormat::oneOnOne, "oneOnOne"},
    {AssistantNotesFormat::interview, "interview"},
    {AssistantNotesFormat::salesCall, "salesCall"},
}};

inline constexpr auto allAssistantNotesFormats = allCasesIn(kAssistantNotesFormatRawValues);

constexpr std::string_view rawValue(AssistantNotesFormat value) {
    return rawValueIn(kAssistantNotesFormatRawValues, value);
}

constexpr std::optional<AssistantNotesFormat> assistantNotesFormatFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantNotesFormatRawValues, text);
}

}  // namespace korvane
