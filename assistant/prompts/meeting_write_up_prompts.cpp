#include "assistant/prompts/meeting_write_up_prompts.h"

#include <fmt/core.h>

#include <vector>

#include "assistant/prompts/answer_prompts.h"
#include "assistant/prompts/internal/notes_prompt_texts.h"
#include "assistant/prompts/internal/prompt_blocks.h"
#include "assistant/prompts/write_up_prompts.h"
#include "core/text/text_characters.h"

namespace korvane {
namespace {

using prompts::kLectureTemplate;
using prompts::kMeetingTemplate;
using prompts::kNotesLanguageRule;
using prompts::kRulesForEverySection;
using prompts::kScreenshotNote;
using prompts::kWholeSession;

constexpr std::string_view kNotesLeadIn = "Write the notes in ";
constexpr std::string_view kRulesHeading = "Rules for every section:";

constexpr std::string_view kOneOnOneTemplate =
    "### Summary\nTwo to five sentences on what the conversation was about and where it got to.\n"
    "### Feedback\nOne bullet per piece of feedback, saying who gave it and what it was. "
    "Omit the section if none was given.\n### Commitments\n"
    "One bullet per commitment, as **who** — what, with the timing when one "
    "was given. Write \"None.\" if nobody committed to anything — this section is never omitted.\n"
    "### Concerns raised\nOne bullet per concern, worry, or blocker either person raised. Omit "
    "if there were none.\n### Follow-ups\n"
    "Topics explicitly deferred to a later conversation. Omit the section if none were.";
constexpr std::string_view kInterviewTemplate =
    "### Candidate summary\nTwo to five sentences: who the candidate is, what they have done, and "
    "the overall impression their answers support — grounded in what they actually said.\n"
    "### Strengths\nOne bullet per strength the answers demonstrated, each tied to the answer "
    "that showed it.\n### Concerns\n"
    "One bullet per gap, weak answer, or unresolved doubt. Write \"None.\" "
    "if the answers raised none — this section is never omitted.\n### Notable answers\n"
    "One bullet per answer worth remembering, summarizing what was asked and what came back.\n"
    "### Suggested follow-ups\n"
    "Questions worth putting to the candidate next, based on what this conversation "
    "left unexplored. Omit the section if nothing obvious remains.";
constexpr std::string_view kSalesCallTemplate =
    "### Summary\nTwo to five sentences on who was on the call, what they are trying to "
    "do, and where it got to.\n### What they need\n"
    "One bullet per need, requirement, or problem the customer stated — in "
    "their terms, not as a pitch.\n### Objections\n"
    "One bullet per objection, hesitation, or blocker raised, with the response "
    "given if there was one. Omit the section if none were raised.\n### Commercial points\n"
    "Pricing, terms, contract length, volumes, timelines — anything with a "
    "number or a date attached. Omit the section if none came up.\n### Next steps\n"
    "One bullet per agreed next step, as **who** — what, with the date when "
    "one was given. Write \"None.\" if nothing was agreed — this section is never omitted.";

constexpr std::string_view kPartSlice =
    " — a slice out of the middle, not the whole session. It may begin or "
    "end mid-sentence, and something here may have started earlier or continue later.\n\n"
    "Take notes on THIS part only. Do not write an overall summary and do "
    "not speculate about what the other parts contain — a later pass merges "
    "every part into the finished notes.";
constexpr std::string_view kPartStructureLeadIn =
    "The finished notes will use the structure below. Capture, from this part, "
    "whatever belongs under each of its headings — use the same headings, "
    "and omit any for which this part has nothing:\n";
constexpr std::string_view kPassRules =
    "\n\nRules for this pass:\n"
    "- Keep detail. This is working material for a later merge, not the finished "
    "notes: err towards recording a specific rather than dropping it. Anything "
    "you leave out here is gone for good.\n"
    "- \"None.\" belongs only in the finished notes. In this pass, a heading "
    "with nothing under it is simply omitted — this part having no decisions "
    "doesn't mean the session had none.\n- Write in ";
constexpr std::string_view kPassLanguageRule = ", regardless of the language spoken.\n";
constexpr std::string_view kMergeJob =
    "This session was too long to read at once, so it was read in order, part "
    "by part, and notes were taken on each part. You are given those part-notes, "
    "separated by \"## Part N of M\" headings — together they cover the whole thing.\n\n"
    "Merge them into one set of notes for the session as a whole:\n"
    "- Fold duplicates together; the same topic recurring across parts is one entry.\n"
    "- Later parts win: something proposed in one part and settled in a later "
    "one is a decision, not an open question, and a task that was reassigned "
    "keeps its final owner.\n- Keep every distinct item that still stands at the end. Do not drop "
    "detail merely to be brief.";

constexpr std::string_view kMinutesJob =
    "Your job is the **full minutes** of this session: a document that follows "
    "it from start to finish, in the order things happened. This is not a "
    "summary. Someone who missed the session should be able to read this instead "
    "of listening to it.";
constexpr std::string_view kMinutesText =
    ", regardless of the language spoken. Lay the minutes out as a run of "
    "sections, one per stretch of the session spent on one subject, in the order they came up:\n\n"
    "### [HH:MM] What this stretch was about\n"
    "Under the heading, what was actually said: the points made and by whom "
    "where the transcript establishes it, the reasoning, the objections, the "
    "figures and names as given. Where something was settled, taken on, or "
    "left hanging, mark it inline on its own bullet — \"**Decided:** …\", "
    "\"**Action:** Mira — …\", \"**Open:** …\" — at the point in the discussion "
    "where it happened.\n\n"
    "Start the heading with the time its stretch begins, in square brackets. "
    "Start a new section when the subject changes, not on a timer: a subject "
    "that took twenty minutes is one section, and five quick items are five.\n\nRules:\n"
    "- This is a record, not a summary. Expect the minutes to run to roughly "
    "a third of the transcript you were given. A stretch that took ten minutes "
    "does not become one line.\n"
    "- Keep every point, figure, name, argument and objection that was actually "
    "made. Drop greetings, small talk, technical difficulties, repetition, "
    "and thinking-aloud that led nowhere.\n"
    "- Keep the session's own order. Never move an item to sit with a related "
    "one, and never merge two stretches because they were about similar things.\n"
    "- Only what the material supports. Never invent a detail, an owner, or "
    "a date; where it is genuinely ambiguous, write what is known and mark "
    "the gap \"(unclear)\".\n- Names, figures and dates carry the weight. Reproduce them exactly, "
    "or mark them \"(unclear)\" when the transcription mangled them past recognition. "
    "Where a garbled name plainly matches someone named above, use the correct spelling.\n"
    "- Quote only where the exact wording carries the meaning — a commitment, "
    "a figure, a definition. Otherwise write it in your own words.\n"
    "- Write the minutes and nothing else: no preamble, no closing remark, "
    "and no reference to \"the transcript\" or what you were given.\n";
constexpr std::string_view kChaptersJob =
    "Your job is to divide this session into chapters — the stretches it naturally "
    "falls into — so the user can find any moment in it without listening again.";
constexpr std::string_view kChaptersText =
    ", regardless of the language spoken. One chapter per subject the session "
    "spent a continuous stretch on, in order, each as:\n\n### [09:14–09:31] What it was about\n"
    "- One to three bullets: what happened in this chapter, and what came of it.\n\n"
    "- The times are the first and last transcript line belonging to the chapter. "
    "Take them from the line markers; never estimate.\n"
    "- The heading says what the stretch was actually about, concretely — "
    "\"Pricing for the enterprise tier\", not \"Discussion\" or \"Next topic\". "
    "Six words at most.\n"
    "- A chapter is a subject, not a fixed length: one that ran twenty minutes "
    "is one chapter, and a rapid run through five items is five short ones. "
    "Do not split a subject because it went on, and do not merge two because they were brief.\n"
    "- Cover the whole stretch you were given, end to end, with no gaps between "
    "chapters. Opening chat and wrap-up are chapters too, briefly.\n"
    "- The bullets carry the substance — what was decided, disputed or agreed "
    "— not a restatement of the heading. Never invent one; where a stretch "
    "genuinely produced nothing, say what was discussed and leave it there.\n"
    "- Write the chapters and nothing else: no preamble, no overall summary.\n";
constexpr std::string_view kWriteIn = "Write in ";

std::string_view sectionTemplate(AssistantNotesFormat format) {
    switch (format) {
        case AssistantNotesFormat::automatic:
        case AssistantNotesFormat::meeting:
            return kMeetingTemplate;
        case AssistantNotesFormat::lecture:
            return kLectureTemplate;
        case AssistantNotesFormat::oneOnOne:
            return kOneOnOneTemplate;
        case AssistantNotesFormat::interview:
            return kInterviewTemplate;
        case AssistantNotesFormat::salesCall:
            return kSalesCallTemplate;
    }
    return kMeetingTemplate;
}

// The bullets of the rules for every section, without their heading, one per line.
std::string generalRuleBullets() {
    std::string bullets;
    std::string_view rest = kRulesForEverySection;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line == kRulesHeading)
            continue;
        if (!bullets.empty())
            bullets += '\n';
        bullets += line;
    }
    return bullets;
}

std::string notesSection(AssistantNotesFormat format, std::string_view language, bool screenshot) {
    std::string section(kNotesLeadIn);
    section += language;
    section += kNotesLanguageRule;
    section += sectionTemplate(format);
    section += "\n\n";
    section += kRulesForEverySection;
    if (screenshot)
        section += kScreenshotNote;
    return section;
}

std::string partSection(AssistantNotesFormat format, std::string_view language) {
    std::string section(kPartStructureLeadIn);
    section += sectionTemplate(format);
    section += kPassRules;
    section += language;
    section += kPassLanguageRule;
    section += generalRuleBullets();
    return section;
}

// The participant blocks, then the date line when the date is known.
void appendSetupBlocks(std::vector<std::string>& blocks, const AssistantSessionSetup& setup,
                       std::optional<WallTime> sessionDate) {
    for (std::string& block : meetingParticipantsPrompt(setup))
        blocks.push_back(std::move(block));
    if (sessionDate)
        blocks.push_back(sessionDatePrompt(*sessionDate));
}

// Minutes and chapters: the job, the part notice of a long session, the rules and the text that
// lays out the output.
std::string documentPrompt(std::string_view job, std::string_view text, std::string_view language,
                           int part, int count, const AssistantSessionSetup& setup,
                           std::optional<WallTime> sessionDate) {
    std::vector<std::string> blocks{std::string(prompts::kNotetakerOpening), std::string(job)};
    if (auto partBlock = sessionPartPrompt(part, count))
        blocks.push_back(std::move(*partBlock));
    blocks.emplace_back(prompts::kTimestampRule);
    appendSetupBlocks(blocks, setup, sessionDate);
    std::string last(kWriteIn);
    last += language;
    last += text;
    last += prompts::kMaterialRules;
    blocks.push_back(std::move(last));
    return prompts::joinedBlocks(blocks);
}

}  // namespace

std::string meetingOutputPrompt(AssistantMeetingOutput output, std::string_view language, int part,
                                int count, const AssistantSessionSetup& setup,
                                std::optional<WallTime> sessionDate) {
    switch (output) {
        case AssistantMeetingOutput::transcript:
            return transcriptCleanupPrompt(part, count, setup);
        case AssistantMeetingOutput::notes: {
            std::vector<std::string> blocks{std::string(prompts::kNotetakerOpening),
                                            std::string(kWholeSession),
                                            std::string(prompts::kTimestampRule)};
            appendSetupBlocks(blocks, setup, sessionDate);
            blocks.push_back(notesSection(AssistantNotesFormat::meeting, language, false));
            return prompts::joinedBlocks(blocks);
        }
        case AssistantMeetingOutput::minutes:
            return documentPrompt(kMinutesJob, kMinutesText, language, part, count, setup,
                                  sessionDate);
        case AssistantMeetingOutput::chapters:
            return documentPrompt(kChaptersJob, kChaptersText, language, part, count, setup,
                                  sessionDate);
    }
    return {};
}

std::string notesPrompt(AssistantNotesFormat format, std::string_view language,
                        const AssistantSessionSetup& setup, std::optional<WallTime> sessionDate,
                        bool screenshot) {
    std::vector<std::string> blocks{std::string(prompts::kNotetakerOpening),
                                    std::string(kWholeSession),
                                    std::string(prompts::kTimestampRule)};
    appendSetupBlocks(blocks, setup, sessionDate);
    blocks.push_back(notesSection(format, language, screenshot));
    return prompts::joinedBlocks(blocks);
}

std::string notesPartPrompt(int part, int count, AssistantNotesFormat format,
                            std::string_view language, const AssistantSessionSetup& setup,
                            std::optional<WallTime> sessionDate) {
    std::vector<std::string> blocks{
        std::string(prompts::kNotetakerOpening),
        fmt::format("This session is long, so it is being read in {} parts. You are given part "
                    "{} of {}{}",
                    count, part, count, kPartSlice),
        std::string(prompts::kTimestampRule)};
    appendSetupBlocks(blocks, setup, sessionDate);
    blocks.push_back(partSection(format, language));
    return prompts::joinedBlocks(blocks);
}

std::string notesMergePrompt(AssistantNotesFormat format, std::string_view language,
                             const AssistantSessionSetup& setup,
                             std::optional<WallTime> sessionDate, bool screenshot) {
    std::vector<std::string> blocks{std::string(prompts::kNotetakerOpening),
                                    std::string(kMergeJob)};
    appendSetupBlocks(blocks, setup, sessionDate);
    blocks.push_back(notesSection(format, language, screenshot));
    return prompts::joinedBlocks(blocks);
}

AssistantNotesFormat sizingFormat(AssistantNotesFormat format) {
    if (format != AssistantNotesFormat::automatic && format != AssistantNotesFormat::meeting)
        return format;
    static const AssistantNotesFormat longest = [] {
        AssistantNotesFormat best = AssistantNotesFormat::meeting;
        std::size_t bestLength = 0;
        for (AssistantNotesFormat candidate : allAssistantNotesFormats) {
            if (candidate == AssistantNotesFormat::automatic)
                continue;
            const std::size_t length = characterCount(sectionTemplate(candidate));
            if (length > bestLength) {
                best = candidate;
                bestLength = length;
            }
        }
        return best;
    }();
    return longest;
}

}  // namespace korvane
