#include "assistant/prompts/answer_prompts.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "assistant/prompts/internal/answer_prompt_texts.h"
#include "assistant/prompts/internal/prompt_blocks.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {
namespace {

using namespace std::chrono;

// The fixed texts from their one source; the tests check how the prompts join them.
const std::string kNoAttendees{prompts::kNoAttendees};
const std::string kChatOpening{prompts::kChatOpening};
const std::string kChatHowTo{prompts::kChatHowToAnswer};
const std::string kChatLanguage{prompts::kChatLanguageRule};
const std::string kChatScreenshot{prompts::kChatScreenshot};
const std::string kLiveOpening{prompts::kLiveOpening};
const std::string kLatestQuestionJob{prompts::kLiveLatestQuestionJob};
const std::string kLiveHowTo{prompts::kLiveHowToAnswer};
const std::string kLiveLanguage{prompts::kLiveLanguageRule};
const std::string kRequestJob{prompts::kRequestJob};
const std::string kHowToRespond{prompts::kRequestHowToRespond};
const std::string kRespondLanguage{prompts::kRequestLanguageRule};
const std::string kGerman = "German (Deutsch)";

AssistantSessionSetup blankSetup() {
    return {.role = "  ", .attendees = "\n", .context = " \t\n"};
}

TEST(MeetingParticipantsPrompt, WordsTheBlocksForGivenPartialAndAbsentNames) {
    EXPECT_EQ(meetingParticipantsPrompt(blankSetup()), std::vector<std::string>{kNoAttendees});

    const AssistantSessionSetup full{.scenario = AssistantScenario::meeting,
                                     .role = " Engineering lead\n",
                                     .attendees = "  Mira, Tomas\n",
                                     .context = "Quarterly planning. "};
    EXPECT_EQ(
        meetingParticipantsPrompt(full),
        (std::vector<std::string>{
            "Who the user (\"You\") is: Engineering lead",
            "Who else took part: Mira, Tomas\n" +
                std::string(
                    "\nUse these names when the transcript makes clear who is speaking or who "
                    "is being addressed — someone says a name, or a person names themselves. "
                    "Never guess: an action item whose owner the transcript doesn't establish "
                    "is written \"Unassigned\".")
                    .substr(1),
            "Extra context from the user (use it to interpret the meeting):\nQuarterly "
            "planning."}));

    AssistantSessionSetup partial = full;
    partial.attendeesArePartial = true;
    const auto blocks = meetingParticipantsPrompt(partial);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(
        blocks[1],
        "Some of the people who took part: Mira, Tomas" +
            std::string(
                "\nThis list is incomplete — more people were present than are named here, "
                "and you have not been told who they are. Use one of these names only "
                "where the transcript makes clear who is speaking or who is being addressed. "
                "Never assume a speaker must be one of these people simply because they "
                "are the only names you were given. An action item whose owner the transcript "
                "doesn't establish is written \"Unassigned\"."));
}

class SessionDatePromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedZone_.reset(icu::TimeZone::createDefault());
        savedLocale_ = icu::Locale::getDefault();
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("de_DE"), status);
    }
    void TearDown() override {
        icu::TimeZone::setDefault(*savedZone_);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedLocale_, status);
    }

private:
    std::unique_ptr<icu::TimeZone> savedZone_;
    icu::Locale savedLocale_;
};

TEST_F(SessionDatePromptTest, WritesTheLocalDateInEnglishWhateverTheLocale) {
    EXPECT_EQ(sessionDatePrompt(sys_days(2026y / 12 / 15) + 9h),
              "This session took place on Tuesday, 15 December 2026" +
                  std::string(
                      ". Resolve relative times — \"next Friday\", \"end of the month\", \"in "
                      "two weeks\" — into actual dates, so the notes still make sense read months "
                      "later. Where a reference is too vague to place, keep the speaker's own "
                      "words rather than inventing a date."));
    // 23:30 UTC is already the next day in Berlin.
    EXPECT_TRUE(sessionDatePrompt(sys_days(2026y / 12 / 15) + 23h + 30min)
                    .starts_with("This session took place on Wednesday, 16 December 2026. "));
}

TEST(ChatPrompt, JoinsItsBlocksAndAppendsTheScreenshotRuleToTheLast) {
    const std::string plain = kChatOpening + "\n\n" + kChatHowTo + kGerman + kChatLanguage;
    EXPECT_EQ(chatPrompt(kGerman, false, blankSetup()), plain);
    EXPECT_EQ(chatPrompt(kGerman, true, blankSetup()), plain + kChatScreenshot);

    const AssistantSessionSetup setup{
        .role = "Student\n", .attendees = "Never named in chat", .context = " Exam on Friday "};
    EXPECT_EQ(chatPrompt("English", false, setup),
              kChatOpening +
                  "\n\nWho the user is: Student\nPitch answers to this background — assume the "
                  "knowledge it implies.\n\nExtra context from the user (follow it when "
                  "answering):\nExam on Friday\n\n" +
                  kChatHowTo + "English" + kChatLanguage);
}

TEST(LiveAnswerPrompt, GeneralSessionWithNothingPickedHasThreeBlocks) {
    EXPECT_EQ(
        liveAnswerPrompt(kGerman, false, blankSetup(), std::nullopt, std::nullopt, {}),
        kLiveOpening + "\n\n" + kLatestQuestionJob + "\n\n" + kLiveHowTo + kGerman + kLiveLanguage);
}

TEST(LiveAnswerPrompt, ScenarioRoleAttendeesAndContextFollowTheJobInOrder) {
    const AssistantSessionSetup setup{.scenario = AssistantScenario::exam,
                                      .role = "Nurse",
                                      .attendees = " Dr. Weber ",
                                      .context = "Cardiology"};
    const std::string prompt =
        liveAnswerPrompt("English", true, setup, std::nullopt, std::nullopt, PickedScreenshot{});
    const std::string expectedMiddle =
        "\n\n" +
        std::string(
            "Your job: answer the screen capture the user picked from the transcript "
            "— it is the image attached to this request. Read what is on it and respond "
            "to exactly that, using the transcript only as context around it. Ignore "
            "questions in the transcript that aren't what the screen is showing.") +
        "\n\n" + std::string(*assistantScenarioGuidance(AssistantScenario::exam)) +
        "\n\nWho the user is: Nurse" +
        std::string(
            "\nAnswer from this background — use the experience, skills, and perspective "
            "it implies, and keep every answer consistent with it.") +
        "\n\nThe other people in the conversation: Dr. Weber" +
        std::string(
            "\nThey all speak on the \"Them:\" lines — the transcript cannot tell them apart.") +
        "\n\nExtra context from the user (follow it when answering):\nCardiology\n\n";
    EXPECT_EQ(
        prompt,
        kLiveOpening + expectedMiddle + kLiveHowTo + "English" + kLiveLanguage +
            std::string(
                "\n- A screenshot of the user's screen is attached; \"[screenshot attached]\" "
                "in the transcript marks when it was taken. If it shows a task, exercise, "
                "or coding problem, solving it completely is the priority: give the full "
                "solution first (complete working code for a programming task), then a "
                "short explanation of how it works — and use the transcript only as context "
                "around it. If it shows other content, use it to ground your answer."));
}

TEST(LiveAnswerPrompt, RequestSetsTheJobAndIgnoresThePickedLine) {
    const std::string requestJob =
        "Your job right now is not to find a new question in the transcript. The user has a "
        "request about your assistance: Make it shorter\nStay grounded in the transcript and "
        "keep the result consistent with it.";
    const LiveAnswerTarget picked = PickedTranscriptLine{"What is your salary?", false};
    EXPECT_EQ(liveAnswerPrompt(kGerman, false, blankSetup(), "\n\n", "Make it shorter", picked),
              kLiveOpening + "\n\n" + requestJob + "\n\n" + kLiveHowTo + kGerman + kLiveLanguage);
    EXPECT_EQ(liveAnswerPrompt(kGerman, false, blankSetup(), "\n  I led the team.\n",
                               "Make it shorter", picked),
              kLiveOpening + "\n\n" + requestJob +
                  "\n\nYour previous answer (the one the user is reacting to):\n---\nI led the "
                  "team.\n---\n\n" +
                  kLiveHowTo + kGerman + kLiveLanguage);
}

TEST(LiveAnswerJobPrompt, QuotesThePickedLineUntrimmed) {
    EXPECT_EQ(
        liveAnswerJobPrompt(PickedTranscriptLine{" Why Rust? ", false}),
        std::string("Your job: answer this specific question or request that \"Them\" directed "
                    "at \"You\" — the user picked it from the transcript:\n\"") +
            " Why Rust? " +
            std::string("\"\nWrite the answer the user should give to exactly this, using the rest "
                        "of the transcript only as context around it."));
    EXPECT_EQ(
        liveAnswerJobPrompt(PickedTranscriptLine{"Which port?", true}),
        std::string("Your job: answer this specific line the user picked from the transcript. "
                    "It is on a \"You:\" line — everything their microphone heard — so it "
                    "is either something the user asked you directly out loud, or the other "
                    "person speaking in the same room:\n\"") +
            "Which port?" +
            std::string(
                "\"\nAnswer exactly this and nothing else in the transcript, using the rest "
                "of it only as context around it. If it reads as something the other person "
                "asked, write the answer the user should give; otherwise answer the user's "
                "question for them directly."));
    EXPECT_TRUE(liveAnswerJobPrompt(PickedTranscriptLine{"Which port?", true})
                    .ends_with("on a \"You:\" line — everything their microphone heard — so it is "
                               "either something the user asked you directly out loud, or the "
                               "other person speaking in the same room:\n\"Which port?\"\nAnswer "
                               "exactly this and nothing else in the transcript, using the rest "
                               "of it only as context around it. If it reads as something the "
                               "other person asked, write the answer the user should give; "
                               "otherwise answer the user's question for them directly."));
    EXPECT_EQ(liveAnswerJobPrompt(std::monostate{}), kLatestQuestionJob);
}

TEST(MeetingRequestPrompt, WithoutNotesOrScopeHasFiveBlocksInOrder) {
    EXPECT_EQ(meetingRequestPrompt(kGerman, false, blankSetup(), "  \n", " Who owns the launch?",
                                   MeetingTranscriptScope::whole),
              std::string(prompts::kNotetakerOpening) + "\n\n" + kRequestJob +
                  " Who owns the launch?\n\n" + std::string(prompts::kTimestampRule) + "\n\n" +
                  kNoAttendees + "\n\n" + kHowToRespond + kGerman + kRespondLanguage);
}

TEST(MeetingRequestPrompt, NotesAndScopeComeBeforeTheTimestampRule) {
    const std::string prompt =
        meetingRequestPrompt("English", true, blankSetup(), "\n### Summary\nShipped.\n", "Shorter",
                             MeetingTranscriptScope::matchedExcerpts);
    EXPECT_EQ(
        prompt,
        std::string(prompts::kNotetakerOpening) + "\n\n" + kRequestJob +
            "Shorter\n\nThe notes the user is reacting to:\n---\n### "
            "Summary\nShipped.\n---\n\n" +
            std::string("The meeting was too long to give you whole, so the transcript below is "
                        "only the stretches of it that look most relevant to this request — picked "
                        "mechanically, by matching words, not by understanding. They are in the "
                        "order they were said but are not consecutive, they may not include the "
                        "end of the meeting, and the right passage may be missing altogether. "
                        "Treat them as the exact wording where they answer the request, the notes "
                        "above as what happened across the whole meeting, and say plainly when "
                        "neither settles it rather than concluding from silence that something "
                        "never came up.") +
            "\n\n" + std::string(prompts::kTimestampRule) + "\n\n" + kNoAttendees + "\n\n" +
            kHowToRespond + "English" + kRespondLanguage +
            std::string(
                "\n- A screenshot of the user's screen is attached; \"[screenshot attached]\" "
                "marks when it was taken. Use it where it bears on the request."));
    EXPECT_NE(
        meetingRequestPrompt("English", false, blankSetup(), std::nullopt, "Shorter",
                             MeetingTranscriptScope::mostRecentStretch)
            .find("\n\n" +
                  std::string(
                      "The transcript given to you below covers only the most recent stretch "
                      "of the meeting — the notes above cover all of it. Where the two disagree "
                      "in scope, trust the notes for what happened earlier and the transcript for "
                      "exact wording.") +
                  "\n\n" + std::string(prompts::kTimestampRule)),
        std::string::npos);
}

}  // namespace
}  // namespace korvane
