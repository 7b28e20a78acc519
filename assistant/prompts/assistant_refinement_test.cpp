#include "assistant/prompts/assistant_refinement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localized.h"

namespace korvane {
namespace {

using enum AssistantRefinement;

struct Texts {
    AssistantRefinement refinement;
    const char* raw;
    const char* title;
    const char* help;
    const char* instruction;
};

// Every action in declaration order, with the texts it must carry word for word.
const Texts kTexts[] = {
    {shorter, "shorter", "Shorter", "Make this shorter",
     "Rewrite what you wrote to be much shorter. Keep only what actually matters; drop background "
     "and secondary detail."},
    {moreDetail, "moreDetail", "More Detail", "Expand this with more detail",
     "Expand what you wrote with more depth: add the supporting facts, reasoning, or steps that "
     "were left out."},
    {example, "example", "Example", "Add a concrete example to this answer",
     "Rewrite your previous answer around one concrete, specific example that makes it stronger "
     "\u2014 a short code snippet for technical topics, a brief real-world case with specifics "
     "otherwise."},
    {simpler, "simpler", "Simpler", "Rephrase this answer in simpler language",
     "Rephrase your previous answer in plain, simple language \u2014 short sentences, everyday "
     "words, no jargon \u2014 without losing the substance."},
    {actionItemsOnly, "actionItemsOnly", "Action Items",
     "Keep only the action items, with owners and deadlines",
     "Output the action items alone: one bullet each, as **who** \u2014 what, with the deadline "
     "when one was mentioned and \"Unassigned\" where the meeting never established an owner. "
     "Drop every other section. If nothing was actually agreed, say so in one line rather than "
     "inventing tasks."},
    {byTopic, "byTopic", "By Topic", "Reorganize the notes under one heading per topic",
     "Reorganize the notes by topic: a \"### \" heading per topic the meeting covered, and under "
     "each one the discussion, any decision reached, and any action item or open question "
     "belonging to it. Every item from the previous notes must survive somewhere \u2014 this is a "
     "reorganization, not a summary."},
    {emailRecap, "emailRecap", "Recap Email",
     "Rewrite the notes as a recap email to the participants",
     "Rewrite the notes as a short recap email the user can send the participants: one opening "
     "line naming the meeting, the outcome in a few sentences, then the action items as a "
     "bulleted list with owners and deadlines. Plain and businesslike. No subject line, no "
     "greeting, no signature."},
    {keyTermsOnly, "keyTermsOnly", "Key Terms", "Keep only the terms and their definitions",
     "Output the terms alone: one bullet each, as **term** \u2014 what it means, in the sense the "
     "speaker used. Keep every term the notes defined and drop everything else. If nothing was "
     "actually defined, say so in one line rather than inventing definitions."},
    {studyGuide, "studyGuide", "Study Guide", "Turn the notes into something to revise from",
     "Rewrite the notes as something to revise from: the ideas in the order they build on each "
     "other, each stated so it can be understood without the recording, with the worked examples "
     "kept and a short list of what to practise or read at the end. Add nothing the session "
     "didn't cover."},
};

// Marks every text with its context, so a test sees which catalogue entry a text came from.
std::string tagged(const char* context, const char* sourceText) {
    return std::string("[") + context + "] " + sourceText;
}

TEST(AssistantRefinementTest, EveryActionCarriesItsRawValueTitleHelpAndInstruction) {
    ASSERT_EQ(std::size(kTexts), allAssistantRefinements.size());
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const Texts& t = kTexts[i];
        SCOPED_TRACE(t.raw);
        EXPECT_EQ(allAssistantRefinements[i], t.refinement) << "declaration order";
        EXPECT_EQ(rawValue(t.refinement), t.raw);
        EXPECT_EQ(assistantRefinementFromRawValue(t.raw), t.refinement);
        EXPECT_EQ(title(t.refinement), t.title) << "English without a catalogue";
        EXPECT_EQ(help(t.refinement), t.help);
        EXPECT_EQ(instruction(t.refinement), t.instruction);
    }
}

TEST(AssistantRefinementTest, TitlesAndTooltipsAreLookedUpButInstructionsStayEnglish) {
    const Localizer previous = installLocalizer(&tagged);
    for (const Texts& t : kTexts) {
        SCOPED_TRACE(t.raw);
        EXPECT_EQ(title(t.refinement), std::string("[AssistantRefinement] ") + t.title);
        EXPECT_EQ(help(t.refinement), std::string("[AssistantRefinement] ") + t.help);
        EXPECT_EQ(instruction(t.refinement), t.instruction);
    }
    installLocalizer(previous);
}

TEST(AssistantRefinementTest, TextsNamingNoActionReadAsNone) {
    for (const char* text : {"", "Shorter", "SHORTER", "shorter ", "more_detail", "moreDetails",
                             "Action Items", "notes"}) {
        EXPECT_EQ(assistantRefinementFromRawValue(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(AssistantRefinementTest, ChoicesFollowTheAnswerKindOutputAndNotesFormat) {
    using Format = AssistantNotesFormat;
    using Output = AssistantMeetingOutput;
    using List = std::vector<AssistantRefinement>;
    const List general{shorter, moreDetail, example, simpler};
    const List lecture{keyTermsOnly, studyGuide, byTopic, moreDetail, shorter};
    const List meeting{actionItemsOnly, byTopic, emailRecap, moreDetail, shorter};

    // An ordinary answer ignores format and output.
    for (const Format format : allAssistantNotesFormats)
        for (const Output output : allAssistantMeetingOutputs)
            EXPECT_EQ(assistantRefinementChoices(false, format, output), general);

    struct Case {
        Format format;
        Output output;
        List expected;
    };
    const Case cases[] = {
        {Format::lecture, Output::notes, lecture},
        {Format::lecture, Output::minutes, lecture},
        {Format::automatic, Output::notes, meeting},
        {Format::meeting, Output::minutes, meeting},
        {Format::oneOnOne, Output::notes, meeting},
        {Format::interview, Output::notes, meeting},
        {Format::salesCall, Output::minutes, meeting},
        {Format::lecture, Output::transcript, {}},
        {Format::lecture, Output::chapters, {}},
        {Format::meeting, Output::transcript, {}},
        {Format::automatic, Output::chapters, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assistantRefinementChoices(true, c.format, c.output), c.expected)
            << rawValue(c.format) << " / " << rawValue(c.output);
    }
}

}  // namespace
}  // namespace korvane
