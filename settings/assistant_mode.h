#pragma once

// AssistantMode: the assistant's three ways of working. Stored as the case name; a text that names
// no case gives none.

#include <optional>
#include <string_view>

#include "settings/raw_value.h"

namespace korvane {

enum class AssistantMode { liveAnswers, meetingNotes, chat };

inline constexpr RawValueTable<AssistantMode, 3> kAssistantModeRawValues{{
    {AssistantMode::liveAnswers, "liveAnswers"},
    {AssistantMode::meetingNotes, "meetingNotes"},
    {AssistantMode::chat, "chat"},
}};

inline constexpr auto allAssistantModes = allCasesIn(kAssistantModeRawValues);

constexpr std::string_view rawValue(AssistantMode mode) {
    return rawValueIn(kAssistantModeRawValues, mode);
}

constexpr std::optional<AssistantMode> assistantModeFromRawValue(std::string_view text) {
    return caseForRawValue(kAssistantModeRawValues, text);
}

}  // namespace korvane
