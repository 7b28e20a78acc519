#include "assistant/coordinator/answering/answer_prompt_material.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/transcript_lines.h"
#include "assistant/prompts/prompt_size_estimate.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

const WallTime kStart = WallTime{} + 1'800'000'000s;

AssistantUtterance said(AssistantUtteranceSpeaker speaker, std::string text,
                        WallTime date = kStart) {
    return AssistantUtterance::spoken(speaker, std::move(text), date);
}

AssistantAnswer answerOf(std::string text, WallTime date = kStart) {
    AssistantAnswer answer;
    answer.text = std::move(text);
    answer.date = date;
    return answer;
}

AssistantUtterance pictureOf(std::string requestData) {
    AssistantScreenshot shot;
    shot.requestData = std::move(requestData);
    return AssistantUtterance::picture(std::move(shot), kStart);
}

TEST(ChatHistoryTest, OrdersByDateWithTheUsersLineFirstAndKeepsTheNewestWithinTheBudget) {
    const std::vector<AssistantUtterance> utterances = {
        said(AssistantUtteranceSpeaker::you, "hello", kStart),
        said(AssistantUtteranceSpeaker::you, "and now?", kStart + 2s),
        pictureOf("jpeg"),
    };
    const std::vector<AssistantAnswer> answers = {answerOf("hi there", kStart)};

    EXPECT_EQ(chatHistory(utterances, answers, 1000),
              "You: hello\nYou: [screenshot attached]\nAssistant: hi there\nYou: and now?");
    // "You: and now?" costs 4 + 1 and "Assistant: hi there" 5 + 1: a budget of 11 takes both,
    // and one less ends the walk after the newest.
    EXPECT_EQ(chatHistory(utterances, answers, 11), "Assistant: hi there\nYou: and now?");
    EXPECT_EQ(chatHistory(utterances, answers, 10), "You: and now?");
}

TEST(ChatHistoryTest, AFirstMessageAloneOverTheBudgetIsStillSent) {
    const std::vector<AssistantUtterance> utterances = {
        said(AssistantUtteranceSpeaker::you, std::string(400, 'a'))};
    EXPECT_EQ(chatHistory(utterances, {}, 10), "You: " + std::string(400, 'a'));
    EXPECT_EQ(chatHistory({}, {}, 10), "");
}

TEST(TranscriptExcerptTest, TakesTheNewestLinesAndSaysWhetherAnyWereLeftOut) {
    const std::vector<AssistantUtterance> utterances = {
        said(AssistantUtteranceSpeaker::them, "Shall we start?"),  // 6 tokens + 1
        said(AssistantUtteranceSpeaker::you, ""),                  // no line, costs nothing
        said(AssistantUtteranceSpeaker::you, "Yes, go."),          // 4 tokens + 1
        said(AssistantUtteranceSpeaker::them, "Budget first."),    // 5 tokens + 1
    };
    const TranscriptExcerpt whole = transcriptExcerpt(utterances, 18, false);
    EXPECT_EQ(whole.text, "Them: Shall we start?\nYou: Yes, go.\nThem: Budget first.");
    EXPECT_FALSE(whole.leftOutLines);

    const TranscriptExcerpt cut = transcriptExcerpt(utterances, 17, false);
    EXPECT_EQ(cut.text, "You: Yes, go.\nThem: Budget first.");
    EXPECT_TRUE(cut.leftOutLines);

    const TranscriptExcerpt timed = transcriptExcerpt(utterances, 1, true);
    EXPECT_EQ(timed.text, promptLine(transcriptEntry(utterances[3]), true));
    EXPECT_TRUE(timed.text.starts_with("["));
    EXPECT_TRUE(timed.leftOutLines);
}

TEST(QuestionKeywordsTest, KeepsTheWordsThatCanTellStretchesApart) {
    using Set = std::set<std::string>;
    const struct {
        std::string question;
        Set keywords;
    } cases[] = {
        {"What did we decide about the budget?",
         Set{"about", "budget", "decide", "did", "the", "what"}},
        {"Q3 ok, 7 up", Set{"q3", "7"}},
        {"Café ＢＵＤＧＥＴ — Ärger", Set{"cafe", "budget", "arger"}},
        {"予算は?", Set{"予", "算", "は", "予算は"}},
        {"カー ok", Set{"カ", "ー"}},
        {"  ?! ", Set{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(questionKeywords(c.question), c.keywords) << c.question;
}

// A meeting of 24 lines in six stretches of four lines (each line 29 tokens + 1, so a chunk budget
// of 120 holds exactly four); the stretches named in `budgetIn` mention the budget, and every
// stretch has "the".
class MeetingFollowUpExcerptTest : public ::testing::Test {
protected:
    std::vector<AssistantUtterance> meeting(std::set<int> budgetIn) {
        std::vector<AssistantUtterance> lines;
        for (int i = 0; i < 24; ++i) {
            std::string text = (i % 4 == 0 ? "We talk about the " : "Filler words only ");
            text += (i % 4 == 0 && budgetIn.contains(i / 4)) ? "budget" : "agenda";
            text += " line ";
            text += std::to_string(100 + i);
            text.resize(102, '.');
            lines.push_back(
                said(AssistantUtteranceSpeaker::them, text, kStart + std::chrono::minutes(i)));
        }
        for (const AssistantUtterance& line : lines)
            EXPECT_EQ(estimatedTokenCount(promptLine(transcriptEntry(line), true)), 29);
        return lines;
    }
    static std::string stretch(const std::vector<AssistantUtterance>& lines, int index) {
        std::string text;
        for (int i = index * 4; i < index * 4 + 4; ++i) {
            if (!text.empty())
                text += '\n';
            text += promptLine(transcriptEntry(lines[static_cast<std::size_t>(i)]), true);
        }
        return text;
    }
};

TEST_F(MeetingFollowUpExcerptTest, AWholeTranscriptThatFitsGoesOutWhole) {
    const auto lines = meeting({0});
    const MeetingFollowUpExcerpt excerpt = meetingFollowUpExcerpt(lines, "the budget?", 100'000);
    EXPECT_EQ(excerpt.text, transcriptExcerpt(lines, 100'000, true).text);
    EXPECT_EQ(excerpt.scope, MeetingTranscriptScope::whole);
}

TEST_F(MeetingFollowUpExcerptTest, MatchingStretchesGoOutInSpokenOrderWithGapsMarked) {
    const std::string question = "What did we decide about the budget?";
    {
        const auto lines = meeting({0, 4});
        const MeetingFollowUpExcerpt excerpt = meetingFollowUpExcerpt(lines, question, 300);
        EXPECT_EQ(excerpt.text, stretch(lines, 0) + "\n[…]\n" + stretch(lines, 4));
        EXPECT_EQ(excerpt.scope, MeetingTranscriptScope::matchedExcerpts);
    }
    {
        const auto lines = meeting({2, 3});
        const MeetingFollowUpExcerpt excerpt = meetingFollowUpExcerpt(lines, question, 300);
        EXPECT_EQ(excerpt.text, stretch(lines, 2) + "\n" + stretch(lines, 3));
        EXPECT_EQ(excerpt.scope, MeetingTranscriptScope::matchedExcerpts);
    }
    {
        // Three matches of equal score, room for two: spoken order decides.
        const auto lines = meeting({1, 3, 5});
        const MeetingFollowUpExcerpt excerpt = meetingFollowUpExcerpt(lines, question, 300);
        EXPECT_EQ(excerpt.text, stretch(lines, 1) + "\n[…]\n" + stretch(lines, 3));
    }
}

TEST_F(MeetingFollowUpExcerptTest, WithoutADistinguishingWordTheMostRecentStretchGoesOut) {
    const struct {
        std::set<int> budgetIn;
        std::string question;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5}, "the budget?"},  // in every stretch: adds nothing
        {{0}, "the plan?"},                   // "plan" nowhere, "the" everywhere
        {{0}, "so, we?"},                     // no keywords at all
    };
    for (const auto& c : cases) {
        const auto lines = meeting(c.budgetIn);
        const MeetingFollowUpExcerpt excerpt = meetingFollowUpExcerpt(lines, c.question, 300);
        EXPECT_EQ(excerpt.text, transcriptExcerpt(lines, 300, true).text) << c.question;
        EXPECT_EQ(excerpt.scope, MeetingTranscriptScope::mostRecentStretch) << c.question;
    }
}

TEST(DeliveryMarkTest, SlicesFollowTheMarkAndAMissingUtteranceInvalidatesIt) {
    const std::vector<AssistantUtterance> utterances = {said(AssistantUtteranceSpeaker::you, "a"),
                                                        said(AssistantUtteranceSpeaker::them, "b")};
    const std::vector<AssistantAnswer> answers = {answerOf("x"), answerOf("y")};

    const UtterancesSinceDelivery unmarked = utterancesSinceDelivery(utterances, std::nullopt);
    EXPECT_EQ(unmarked.utterances.size(), 2u);
    EXPECT_TRUE(unmarked.markIsValid);
    const UtterancesSinceDelivery marked = utterancesSinceDelivery(utterances, utterances[0].id);
    ASSERT_EQ(marked.utterances.size(), 1u);
    EXPECT_EQ(marked.utterances[0].text, "b");
    EXPECT_TRUE(marked.markIsValid);
    const UtterancesSinceDelivery deleted = utterancesSinceDelivery(utterances, Uuid::random());
    EXPECT_EQ(deleted.utterances.size(), 2u);
    EXPECT_FALSE(deleted.markIsValid);

    EXPECT_EQ(answersSinceDelivery(answers, std::nullopt).size(), 2u);
    ASSERT_EQ(answersSinceDelivery(answers, answers[0].id).size(), 1u);
    EXPECT_EQ(answersSinceDelivery(answers, answers[0].id)[0].text, "y");
    EXPECT_TRUE(answersSinceDelivery(answers, answers[1].id).empty());
    EXPECT_TRUE(answersSinceDelivery(answers, Uuid::random()).empty());
}

TEST(DeliveryMarkTest, NewLinesAreChatLinesInTheChatAndUntimedTranscriptLinesElsewhere) {
    const std::vector<AssistantUtterance> utterances = {
        said(AssistantUtteranceSpeaker::you, "Hello"), said(AssistantUtteranceSpeaker::them, ""),
        pictureOf("jpeg"), said(AssistantUtteranceSpeaker::them, "Hi")};
    EXPECT_EQ(linesSinceDelivery(utterances, AssistantMode::liveAnswers),
              "You: Hello\nYou: [screenshot attached]\nThem: Hi");
    EXPECT_EQ(linesSinceDelivery(utterances, AssistantMode::chat),
              "You: Hello\nYou: \nYou: [screenshot attached]\nYou: Hi");
}

TEST(ExchangesTest, EachAnswerIsReportedWithTheLeadOfItsOrigin) {
    AssistantAnswer rewrite = answerOf("  Shorter.\n");
    rewrite.origin = AssistantRefinement::shorter;
    AssistantAnswer followUp = answerOf("Friday.");
    followUp.origin = AssistantAnswer::FollowUp{"When is it due?"};
    AssistantAnswer picked = answerOf("It means yes.");
    picked.question = "Sure thing";
    AssistantAnswer restored = answerOf("Old text");
    restored.origin = AssistantAnswer::Restored{"whatever"};

    EXPECT_EQ(exchangeText(rewrite),
              "The user asked you to rewrite an earlier answer.\nYou wrote: Shorter.");
    EXPECT_EQ(exchangeText(followUp),
              "The user asked you: \"When is it due?\"\nYou wrote: Friday.");
    EXPECT_EQ(exchangeText(picked),
              "The user picked this out and asked about it: \"Sure thing\"\nYou wrote: It means "
              "yes.");
    EXPECT_EQ(exchangeText(answerOf("Plain.")),
              "The user asked you about something they picked out of the transcript.\nYou wrote: "
              "Plain.");
    EXPECT_EQ(exchangeText(restored), std::nullopt);
    EXPECT_EQ(exchangeText(answerOf(" \n ")), std::nullopt);
}

TEST(ExchangesTest, TheNewestExchangesWithinTheLimitAreWrappedAndRestoredOnesNeverReported) {
    AssistantAnswer restored = answerOf("Rebuilt");
    restored.origin = AssistantAnswer::Restored{"x"};
    AssistantAnswer first = answerOf("One.");
    first.origin = AssistantAnswer::FollowUp{"1?"};
    AssistantAnswer second = answerOf("Two.");
    second.origin = AssistantAnswer::FollowUp{"2?"};
    const std::vector<AssistantAnswer> answers = {first, restored, second};

    const std::string lead =
        "[The following exchanges happened between you and the user since your last turn. They "
        "were typed and read on screen — nobody said any of this out loud, so none of it is part "
        "of the conversation being transcribed. Take them into account and do not repeat "
        "them.]\n\n";
    const std::string end =
        "\n\n[End of the exchanges. What follows is new speech from the live conversation.]";
    const std::string one = *exchangeText(first);
    const std::string two = *exchangeText(second);
    EXPECT_EQ(exchangesSinceDelivery(answers), lead + one + "\n\n" + two + end);
    // The newest alone goes out even past the limit.
    EXPECT_EQ(exchangesSinceDelivery(answers, 1), lead + two + end);
    EXPECT_EQ(exchangesSinceDelivery(std::vector<AssistantAnswer>{restored}), "");
    EXPECT_EQ(exchangesSinceDelivery({}), "");
}

TEST(PicturesTest, TheNewestLoadedPictureIsSentAndTheQuestionCountsThem) {
    AssistantConversation conversation;
    EXPECT_TRUE(latestScreenshotImages(conversation).empty());
    conversation.utterances.push_back(pictureOf("older"));
    conversation.utterances.push_back(pictureOf("newer"));
    AssistantUtterance placeholder = said(AssistantUtteranceSpeaker::you, "");
    placeholder.isScreenshotPlaceholder = true;
    conversation.utterances.push_back(placeholder);
    conversation.utterances.push_back(said(AssistantUtteranceSpeaker::them, "Look at this"));
    EXPECT_EQ(latestScreenshotImages(conversation), std::vector<std::string>{"newer"});

    EXPECT_EQ(imageQuestion(0), "What's in this image?");
    EXPECT_EQ(imageQuestion(1), "What's in this image?");
    EXPECT_EQ(imageQuestion(2), "What's in these images?");
}

class SessionSetupForPromptTest : public testing::AssistantCoordinatorFixture {};

TEST_F(SessionSetupForPromptTest, CalendarNamesReachARemoteEngineOnlyWhenAllowed) {
    const auto meetings = make(AssistantCoordinatorKind::meetings);
    const AssistantWorkspace here = AssistantWorkspace::shown(AssistantMode::meetingNotes);
    const std::string remote = "remote:" + Uuid::random().toString();
    const auto showGuests = [&](bool fromCalendar) {
        AssistantConversation shown = meetings->currentConversation();
        AssistantMeetingSetup setup;
        setup.guests = {"Ana", "Ben"};
        setup.guestsFromCalendar = fromCalendar;
        setup.guestsArePartial = true;
        shown.meetingSetup = setup;
        meetings->showConversation(shown);
    };
    const struct {
        bool fromCalendar;
        bool allowed;
        std::string engine;
        bool namesGo;
    } cases[] = {
        {true, false, remote, false},
        {true, false, std::string(PolishEngineChoice::kBuiltinID), true},
        {true, true, remote, true},
        {false, false, remote, true},  // typed by the user
    };
    for (const auto& c : cases) {
        showGuests(c.fromCalendar);
        settings.calendarSendNamesToRemote.set(c.allowed);
        const AssistantSessionSetup full = meetings->sessionSetupIn(here);
        const AssistantSessionSetup sent = meetings->sessionSetupForPrompt(here, c.engine);
        if (c.namesGo) {
            EXPECT_EQ(sent, full) << c.engine;
        } else {
            AssistantSessionSetup expected = full;
            expected.attendees.clear();
            expected.attendeesArePartial = false;
            expected.attendeesFromCalendar = false;
            EXPECT_EQ(sent, expected);
            EXPECT_FALSE(full.attendees.empty());
        }
    }
}

}  // namespace
}  // namespace korvane
