#pragma once

// The kind of write-up made from a meeting recording. Stored as the case name; a text that names no
// case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/raw_value.h"

namespace korvane {

enum class AssistantMeetingOutput { notes, minutes, transcript, chapters };

inline constexpr RawValueTable<AssistantMeetingOutput, 4> kAssistantMeetingOutputRawValues{{
    {AssistantMeetingOutput::notes, "notes"},
    {AssistantMeetingOutput::minutes, "minutes"},
    {AssistantMeetingOutput::transcript, "transcript"},
    {AssistantMeetingOutput::chapters, "chapters"},
}};

inline constexpr auto allAssistantMeetingOutputs = allCasesIn(kAssistantMeetingOutputRawValues);

constexpr std::string_view rawValue(AssistantMeetingOutput value) {
    return rawValueIn(kAssistantMeetingOutputRawValues, value);
}

constexpr std::optional<AssistantMeetingOutput> assistantMeetingOutputFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantMeetingOutputRawValues, text);
}

}  // namespace korvane
