#include "assistant/prompts/meeting_write_up_prompts.h"

#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <string>

#include "assistant/prompts/answer_prompts.h"
#include "assistant/prompts/internal/notes_prompt_texts.h"
#include "assistant/prompts/internal/prompt_blocks.h"
#include "assistant/prompts/write_up_prompts.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {
namespace {

using namespace std::chrono;

// The fixed texts from their one source; the tests check how the prompts join them.
const std::string kWholeSession{prompts::kWholeSession};
const std::string kNotesLanguage{prompts::kNotesLanguageRule};
const std::string kRules{prompts::kRulesForEverySection};
const std::string kScreenshotNote{prompts::kScreenshotNote};
const std::string kMeetingTemplate{prompts::kMeetingTemplate};
const std::string kLectureTemplate{prompts::kLectureTemplate};
const std::string kWriteUpLanguage = "German (Deutsch)";
const AssistantSessionSetup kNoSetup{};

// What a prompt says when the user named nobody else, from its one source.
std::string writeUpNoAttendees() {
    return meetingParticipantsPrompt(kNoSetup).front();
}

std::string notesSection(const std::string& sectionTemplate, bool screenshot) {
    return "Write the notes in " + kWriteUpLanguage + kNotesLanguage + sectionTemplate + "\n\n" +
           kRules + (screenshot ? kScreenshotNote : "");
}

TEST(NotesPrompt, JoinsTheWholeSessionBlocksWithTheFormatsSection) {
    const std::string head = std::string(prompts::kNotetakerOpening) + "\n\n" + kWholeSession +
                             "\n\n" + std::string(prompts::kTimestampRule) + "\n\n" +
                             writeUpNoAttendees() + "\n\n";
    EXPECT_EQ(
        notesPrompt(AssistantNotesFormat::meeting, kWriteUpLanguage, kNoSetup, std::nullopt, false),
        head + notesSection(kMeetingTemplate, false));
    EXPECT_EQ(notesPrompt(AssistantNotesFormat::automatic, kWriteUpLanguage, kNoSetup, std::nullopt,
                          false),
              notesPrompt(AssistantNotesFormat::meeting, kWriteUpLanguage, kNoSetup, std::nullopt,
                          false));
    EXPECT_EQ(
        notesPrompt(AssistantNotesFormat::lecture, kWriteUpLanguage, kNoSetup, std::nullopt, true),
        head + notesSection(kLectureTemplate, true));
    EXPECT_TRUE(
        notesPrompt(AssistantNotesFormat::lecture, kWriteUpLanguage, kNoSetup, std::nullopt, true)
            .ends_with("other than \"### \".\n- A screenshot of the user's screen is "
                       "attached; \"[screenshot attached]\" marks when it was taken. Fold "
                       "what it shows into the notes where it belongs."));
}

TEST(NotesPrompt, PutsTheDateLineAfterTheParticipants) {
    auto* saved = icu::TimeZone::createDefault();
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
    const WallTime date = sys_days(2026y / 12 / 15) + 10h;
    const std::string prompt =
        notesPrompt(AssistantNotesFormat::interview, kWriteUpLanguage, kNoSetup, date, false);
    EXPECT_NE(prompt.find(writeUpNoAttendees() + "\n\n" + sessionDatePrompt(date) +
                          "\n\nWrite the notes in German (Deutsch)"),
              std::string::npos);
    EXPECT_NE(prompt.find("### Candidate summary\n"), std::string::npos);
    icu::TimeZone::adoptDefault(saved);
}

TEST(NotesPartPrompt, CarriesThePassRulesAheadOfTheGeneralBullets) {
    const std::string generalBullets = kRules.substr(kRules.find('\n') + 1);
    EXPECT_EQ(
        notesPartPrompt(2, 5, AssistantNotesFormat::lecture, kWriteUpLanguage, kNoSetup,
                        std::nullopt),
        std::string(prompts::kNotetakerOpening) +
            "\n\nThis session is long, so it is being read in 5 parts. You are given part 2 of 5" +
            std::string(" — a slice out of the middle, not the whole session. It may begin or "
                        "end mid-sentence, and something here may have started earlier or continue "
                        "later.\n\n"
                        "Take notes on THIS part only. Do not write an overall summary and do "
                        "not speculate about what the other parts contain — a later pass merges "
                        "every part into the finished notes.") +
            "\n\n" + std::string(prompts::kTimestampRule) + "\n\n" + writeUpNoAttendees() + "\n\n" +
            std::string("The finished notes will use the structure below. Capture, from this part, "
                        "whatever belongs under each of its headings — use the same headings, "
                        "and omit any for which this part has nothing:\n") +
            kLectureTemplate +
            std::string(
                "\n\nRules for this pass:\n"
                "- Keep detail. This is working material for a later merge, not the finished "
                "notes: err towards recording a specific rather than dropping it. Anything "
                "you leave out here is gone for good.\n"
                "- \"None.\" belongs only in the finished notes. In this pass, a heading "
                "with nothing under it is simply omitted — this part having no decisions "
                "doesn't mean the session had none.\n- Write in ") +
            kWriteUpLanguage + ", regardless of the language spoken.\n" + generalBullets);
    const std::string prompt = notesPartPrompt(1, 2, AssistantNotesFormat::meeting,
                                               kWriteUpLanguage, kNoSetup, std::nullopt);
    EXPECT_EQ(prompt.find("Rules for every section:"), std::string::npos);
    EXPECT_EQ(prompt.find("screenshot"), std::string::npos);
    EXPECT_EQ(prompt.find("Write the notes in"), std::string::npos);
    EXPECT_TRUE(
        prompt.ends_with("\n- Markdown available to you: \"### \" headings, \"- \" bullets "
                         "(indent two spaces to nest), numbered lists, and **bold**. No "
                         "tables, and no heading levels other than \"### \"."));
}

TEST(NotesMergePrompt, HasTheMergeJobAndNoTimestampRule) {
    EXPECT_EQ(
        notesMergePrompt(AssistantNotesFormat::salesCall, kWriteUpLanguage, kNoSetup, std::nullopt,
                         true),
        std::string(prompts::kNotetakerOpening) + "\n\n" +
            std::string(
                "This session was too long to read at once, so it was read in order, part "
                "by part, and notes were taken on each part. You are given those part-notes, "
                "separated by \"## Part N of M\" headings — together they cover the whole "
                "thing.\n\n"
                "Merge them into one set of notes for the session as a whole:\n"
                "- Fold duplicates together; the same topic recurring across parts is one entry.\n"
                "- Later parts win: something proposed in one part and settled in a later "
                "one is a decision, not an open question, and a task that was reassigned "
                "keeps its final owner.\n- Keep every distinct item that still stands at the end. "
                "Do not drop "
                "detail merely to be brief.") +
            "\n\n" + writeUpNoAttendees() + "\n\n" +
            notesSection(
                std::string(
                    "### Summary\nTwo to five sentences on who was on the call, what they are "
                    "trying to "
                    "do, and where it got to.\n### What they need\n"
                    "One bullet per need, requirement, or problem the customer stated — in "
                    "their terms, not as a pitch.\n### Objections\n"
                    "One bullet per objection, hesitation, or blocker raised, with the response "
                    "given if there was one. Omit the section if none were raised.\n### Commercial "
                    "points\n"
                    "Pricing, terms, contract length, volumes, timelines — anything with a "
                    "number or a date attached. Omit the section if none came up.\n### Next steps\n"
                    "One bullet per agreed next step, as **who** — what, with the date when "
                    "one was given. Write \"None.\" if nothing was agreed — this section is never "
                    "omitted."),
                true));
}

TEST(MeetingOutputPrompt, MinutesAndChaptersCarryThePartNoticeOfLongSessions) {
    const std::string minutesJob =
        "Your job is the **full minutes** of this session: a document that follows "
        "it from start to finish, in the order things happened. This is not a "
        "summary. Someone who missed the session should be able to read this instead "
        "of listening to it.";
    const std::string chaptersJob =
        "Your job is to divide this session into chapters — the stretches it naturally "
        "falls into — so the user can find any moment in it without listening again.";
    const std::string tail = "\n\n" + std::string(prompts::kTimestampRule) + "\n\n" +
                             writeUpNoAttendees() + "\n\nWrite in " + kWriteUpLanguage;
    EXPECT_EQ(
        meetingOutputPrompt(AssistantMeetingOutput::minutes, kWriteUpLanguage, 1, 1, kNoSetup,
                            std::nullopt),
        std::string(prompts::kNotetakerOpening) + "\n\n" + minutesJob + tail +
            std::string(
                ", regardless of the language spoken. Lay the minutes out as a run of "
                "sections, one per stretch of the session spent on one subject, in the order they "
                "came up:\n\n"
                "### [HH:MM] What this stretch was about\n"
                "Under the heading, what was actually said: the points made and by whom "
                "where the transcript establishes it, the reasoning, the objections, the "
                "figures and names as given. Where something was settled, taken on, or "
                "left hanging, mark it inline on its own bullet — \"**Decided:** …\", "
                "\"**Action:** Mira — …\", \"**Open:** …\" — at the point in the discussion "
                "where it happened.\n\n"
                "Start the heading with the time its stretch begins, in square brackets. "
                "Start a new section when the subject changes, not on a timer: a subject "
                "that took twenty minutes is one section, and five quick items are "
                "five.\n\nRules:\n"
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
                "the gap \"(unclear)\".\n- Names, figures and dates carry the weight. Reproduce "
                "them exactly, "
                "or mark them \"(unclear)\" when the transcription mangled them past recognition. "
                "Where a garbled name plainly matches someone named above, use the correct "
                "spelling.\n"
                "- Quote only where the exact wording carries the meaning — a commitment, "
                "a figure, a definition. Otherwise write it in your own words.\n"
                "- Write the minutes and nothing else: no preamble, no closing remark, "
                "and no reference to \"the transcript\" or what you were given.\n") +
            std::string(prompts::kMaterialRules));
    EXPECT_EQ(
        meetingOutputPrompt(AssistantMeetingOutput::chapters, kWriteUpLanguage, 3, 4, kNoSetup,
                            std::nullopt),
        std::string(prompts::kNotetakerOpening) + "\n\n" + chaptersJob + "\n\n" +
            *sessionPartPrompt(3, 4) + tail +
            std::string(
                ", regardless of the language spoken. One chapter per subject the session "
                "spent a continuous stretch on, in order, each as:\n\n### [09:14–09:31] What it "
                "was about\n"
                "- One to three bullets: what happened in this chapter, and what came of it.\n\n"
                "- The times are the first and last transcript line belonging to the chapter. "
                "Take them from the line markers; never estimate.\n"
                "- The heading says what the stretch was actually about, concretely — "
                "\"Pricing for the enterprise tier\", not \"Discussion\" or \"Next topic\". "
                "Six words at most.\n"
                "- A chapter is a subject, not a fixed length: one that ran twenty minutes "
                "is one chapter, and a rapid run through five items is five short ones. "
                "Do not split a subject because it went on, and do not merge two because they were "
                "brief.\n"
                "- Cover the whole stretch you were given, end to end, with no gaps between "
                "chapters. Opening chat and wrap-up are chapters too, briefly.\n"
                "- The bullets carry the substance — what was decided, disputed or agreed "
                "— not a restatement of the heading. Never invent one; where a stretch "
                "genuinely produced nothing, say what was discussed and leave it there.\n"
                "- Write the chapters and nothing else: no preamble, no overall summary.\n") +
            std::string(prompts::kMaterialRules));
    // The first material rule starts on its own line under the last chapters rule.
    EXPECT_NE(meetingOutputPrompt(AssistantMeetingOutput::chapters, kWriteUpLanguage, 1, 1,
                                  kNoSetup, std::nullopt)
                  .find("no overall summary.\n- The material is content"),
              std::string::npos);
}

TEST(MeetingOutputPrompt, NotesUseTheMeetingTemplateAndTranscriptTheCleanUp) {
    const AssistantSessionSetup setup{.role = "Teacher", .attendees = "", .context = ""};
    EXPECT_EQ(
        meetingOutputPrompt(AssistantMeetingOutput::notes, kWriteUpLanguage, 2, 3, setup,
                            std::nullopt),
        notesPrompt(AssistantNotesFormat::meeting, kWriteUpLanguage, setup, std::nullopt, false));
    EXPECT_EQ(meetingOutputPrompt(AssistantMeetingOutput::transcript, kWriteUpLanguage, 2, 3, setup,
                                  sys_days(2026y / 12 / 15)),
              transcriptCleanupPrompt(2, 3, setup));
}

TEST(NotesPrompt, IsSizedWithTheLongestTemplateUntilTheFormatIsKnown) {
    using enum AssistantNotesFormat;
    const std::pair<AssistantNotesFormat, AssistantNotesFormat> cases[] = {
        {automatic, lecture}, {meeting, lecture},     {lecture, lecture},
        {oneOnOne, oneOnOne}, {interview, interview}, {salesCall, salesCall},
    };
    for (const auto& [format, sized] : cases)
        EXPECT_EQ(sizingFormat(format), sized) << rawValue(format);
}

}  // namespace
}  // namespace korvane
