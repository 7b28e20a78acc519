#pragma once

// AssistantScenario: the kind of conversation live answers help with (general help, job
// interview, work meeting, sales call, customer support, exam, presentation). Stored as the case
// name in templates and session records; a text that names no case gives none, while stored
// records read it leniently (general). Each scenario has a title in the interface language, a
// symbol, and (all but general) a guidance paragraph for the live-answer prompt, which is prompt
// text and never localized. Pure values, safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class AssistantScenario {
    general,
    interview,
    meeting,
    salesCall,
    customerSupport,
    exam,
    presentation,
};

inline constexpr RawValueTable<AssistantScenario, 7> kAssistantScenarioRawValues{{
    {AssistantScenario::general, "general"},
    {AssistantScenario::interview, "interview"},
    {AssistantScenario::meeting, "meeting"},
    {AssistantScenario::salesCall, "salesCall"},
    {AssistantScenario::customerSupport, "customerSupport"},
    {AssistantScenario::exam, "exam"},
    {AssistantScenario::presentation, "presentation"},
}};

inline constexpr auto allAssistantScenarios = allCasesIn(kAssistantScenarioRawValues);

constexpr std::string_view rawValue(AssistantScenario scenario) {
    return rawValueIn(kAssistantScenarioRawValues, scenario);
}

constexpr std::optional<AssistantScenario> assistantScenarioFromRawValue(std::string_view text) {
    return caseForRawValue(kAssistantScenarioRawValues, text);
}

// The lenient reading of a stored scenario: a text that names no case gives general.
constexpr AssistantScenario assistantScenarioLenient(std::string_view text) {
    return caseForRawValueOrFirst(kAssistantScenarioRawValues, text);
}

// The scenario's name as the user reads it ("General Help", "Job Interview", ...), in the
// interface language.
std::string assistantScenarioTitle(AssistantScenario scenario);

// The symbol shown with the title ("bubble.left.and.bubble.right" for general, ...).
std::string_view assistantScenarioSymbolName(AssistantScenario scenario);

// The paragraph the live-answer prompt includes for the scenario; none for general.
std::optional<std::string_view> assistantScenarioGuidance(AssistantScenario scenario);

}  // namespace korvane
