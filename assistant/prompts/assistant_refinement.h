#pragma once

// AssistantRefinement: the one-click rewrite actions offered under an answer. Four suit any answer
// (shorter, more detail, an example, simpler); five suit meeting notes and are chosen by the notes
// format. Each has a short title for its chip and a one-line description for the chip's tooltip,
// both in the interface language, and an English instruction that becomes the request of a new
// model run over the answer it rewrites. Stored as the case name; a text that names no case
// (letter case counts) gives none. Pure values, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class AssistantRefinement {
    shorter,
    moreDetail,
    example,
    simpler,
    actionItemsOnly,
    byTopic,
    emailRecap,
    keyTermsOnly,
    studyGuide,
};

inline constexpr RawValueTable<AssistantRefinement, 9> kAssistantRefinementRawValues{{
    {AssistantRefinement::shorter, "shorter"},
    {AssistantRefinement::moreDetail, "moreDetail"},
    {AssistantRefinement::example, "example"},
    {AssistantRefinement::simpler, "simpler"},
    {AssistantRefinement::actionItemsOnly, "actionItemsOnly"},
    {AssistantRefinement::byTopic, "byTopic"},
    {AssistantRefinement::emailRecap, "emailRecap"},
    {AssistantRefinement::keyTermsOnly, "keyTermsOnly"},
    {AssistantRefinement::studyGuide, "studyGuide"},
}};

inline constexpr auto allAssistantRefinements = allCasesIn(kAssistantRefinementRawValues);

constexpr std::string_view rawValue(AssistantRefinement value) {
    return rawValueIn(kAssistantRefinementRawValues, value);
}

constexpr std::optional<AssistantRefinement> assistantRefinementFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantRefinementRawValues, text);
}

// The chip's title in the interface language ("Shorter", "More Detail", "Example", ...).
std::string title(AssistantRefinement refinement);
// The chip's tooltip in the interface language ("Make this shorter", ...).
std::string help(AssistantRefinement refinement);
// The request sent to the model; English whatever the interface or reply language.
std::string_view instruction(AssistantRefinement refinement);

// The actions to offer under an answer, in display order. For an ordinary answer (`forNotes`
// false) the four general actions, whatever `format` and `output` say. For meeting notes: none
// for a transcript or chapters; for notes or minutes, the lecture actions when `format` is
// lecture, else the meeting actions (`automatic` included).
std::vector<AssistantRefinement> assistantRefinementChoices(bool forNotes,
                                                            AssistantNotesFormat format,
                                                            AssistantMeetingOutput output);

}  // namespace korvane
