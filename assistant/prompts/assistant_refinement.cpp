#include "assistant/prompts/assistant_refinement.h"

#include "core/localized.h"

namespace korvane {

std::string title(AssistantRefinement refinement) {
    switch (refinement) {
        case AssistantRefinement::shorter:
            return localized("AssistantRefinement", "Shorter");
        case AssistantRefinement::moreDetail:
            return localized("AssistantRefinement", "More Detail");
        case AssistantRefinement::example:
            return localized("AssistantRefinement", "Example");
        case AssistantRefinement::simpler:
            return localized("AssistantRefinement", "Simpler");
        case AssistantRefinement::actionItemsOnly:
            return localized("AssistantRefinement", "Action Items");
        case AssistantRefinement::byTopic:
            return localized("AssistantRefinement", "By Topic");
        case AssistantRefinement::emailRecap:
            return localized("AssistantRefinement", "Recap Email");
        case AssistantRefinement::keyTermsOnly:
            return localized("AssistantRefinement", "Key Terms");
        case AssistantRefinement::studyGuide:
            return localized("AssistantRefinement", "Study Guide");
    }
    return {};
}

std::string help(AssistantRefinement refinement) {
    switch (refinement) {
        case AssistantRefinement::shorter:
            return localized("AssistantRefinement", "Make this shorter");
        case AssistantRefinement::moreDetail:
            return localized("AssistantRefinement", "Expand this with more detail");
        case AssistantRefinement::example:
            return localized("AssistantRefinement", "Add a concrete example to this answer");
        case AssistantRefinement::simpler:
            return localized("AssistantRefinement", "Rephrase this answer in simpler language");
        case AssistantRefinement::actionItemsOnly:
            return localized("AssistantRefinement",
                             "Keep only the action items, with owners and deadlines");
        case AssistantRefinement::byTopic:
            return localized("AssistantRefinement",
                             "Reorganize the notes under one heading per topic");
        case AssistantRefinement::emailRecap:
            return localized("AssistantRefinement",
                             "Rewrite the notes as a recap email to the participants");
        case AssistantRefinement::keyTermsOnly:
            return localized("AssistantRefinement", "Keep only the terms and their definitions");
        case AssistantRefinement::studyGuide:
            return localized("AssistantRefinement", "Turn the notes into something to revise from");
    }
    return {};
}

std::string_view instruction(AssistantRefinement refinement) {
    switch (refinement) {
        case AssistantRefinement::shorter:
            return "Rewrite what you wrote to be much shorter. Keep only what actually matters; "
                   "drop background and secondary detail.";
        case AssistantRefinement::moreDetail:
            return "Expand what you wrote with more depth: add the supporting facts, reasoning, or "
                   "steps that were left out.";
        case AssistantRefinement::example:
            return "Rewrite your previous answer around one concrete, specific example that makes "
                   "it stronger — a short code snippet for technical topics, a brief real-world "
                   "case with specifics otherwise.";
        case AssistantRefinement::simpler:
            return "Rephrase your previous answer in plain, simple language — short sentences, "
                   "everyday words, no jargon — without losing the substance.";
        case AssistantRefinement::actionItemsOnly:
            return "Output the action items alone: one bullet each, as **who** — what, with the "
                   "deadline when one was mentioned and \"Unassigned\" where the meeting never "
                   "established an owner. Drop every other section. If nothing was actually "
                   "agreed, say so in one line rather than inventing tasks.";
        case AssistantRefinement::byTopic:
            return "Reorganize the notes by topic: a \"### \" heading per topic the meeting "
                   "covered, and under each one the discussion, any decision reached, and any "
                   "action item or open question belonging to it. Every item from the previous "
                   "notes must survive somewhere — this is a reorganization, not a summary.";
        case AssistantRefinement::emailRecap:
            return "Rewrite the notes as a short recap email the user can send the participants: "
                   "one opening line naming the meeting, the outcome in a few sentences, then the "
                   "action items as a bulleted list with owners and deadlines. Plain and "
                   "businesslike. No subject line, no greeting, no signature.";
        case AssistantRefinement::keyTermsOnly:
            return "Output the terms alone: one bullet each, as **term** — what it means, in the "
                   "sense the speaker used. Keep every term the notes defined and drop everything "
                   "else. If nothing was actually defined, say so in one line rather than "
                   "inventing definitions.";
        case AssistantRefinement::studyGuide:
            return "Rewrite the notes as something to revise from: the ideas in the order they "
                   "build on each other, each stated so it can be understood without the "
                   "recording, with the worked examples kept and a short list of what to practise "
                   "or read at the end. Add nothing the session didn't cover.";
    }
    return {};
}

std::vector<AssistantRefinement> assistantRefinementChoices(bool forNotes,
                                                            AssistantNotesFormat format,
                                                            AssistantMeetingOutput output) {
    using enum AssistantRefinement;
    if (!forNotes) return {shorter, moreDetail, example, simpler};
    if (output == AssistantMeetingOutput::transcript || output == AssistantMeetingOutput::chapters)
        return {};
    if (format == AssistantNotesFormat::lecture)
        return {keyTermsOnly, studyGuide, byTopic, moreDetail, shorter};
    return {actionItemsOnly, byTopic, emailRecap, moreDetail, shorter};
}

}  // namespace korvane
