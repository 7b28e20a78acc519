#pragma once

// AssistantMode: the assistant's three ways of working. Stored as the case name; a text that names
// no case gives none, while stored records read it leniently (the first case). Each mode has a
// title and the hint and placeholder shown where the user names a series of its sessions, in the
// interface language. Pure values, safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "settings/storage/raw_value.h"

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

// The lenient reading of a stored mode: a text that names no case gives liveAnswers.
constexpr AssistantMode assistantModeLenient(std::string_view text) {
    return caseForRawValueOrFirst(kAssistantModeRawValues, text);
}

// "Assist", "Meeting Notes", "Chat".
std::string title(AssistantMode mode);
// The line that invites the user to name a series of sessions of this mode.
std::string seriesHint(AssistantMode mode);
// The example series name of the mode's series field ("e.g. Daily standup").
std::string seriesPlaceholder(AssistantMode mode);

}  // namespace korvane
