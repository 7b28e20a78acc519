#include <gtest/gtest.h>

#include <unordered_set>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "assistant/sessions/assistant_session_record.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

const WallTime kNoon = WallTime{} + 1'800'000'000s;

AssistantScreenshot pictureWithID(Uuid id, int width) {
    AssistantScreenshot screenshot;
    screenshot.id = id;
    screenshot.pixelSize = {width, width};
    return screenshot;
}

TEST(AssistantConversationRecordsTest, UtterancesComparePicturesByIdOnly) {
    const Uuid pictureID = Uuid::random();
    AssistantUtterance a = AssistantUtterance::picture(pictureWithID(pictureID, 10), kNoon);
    AssistantUtterance b = a;
    b.screenshot = pictureWithID(pictureID, 20);
    EXPECT_EQ(a, b);

    b.screenshot.reset();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.isPicture());
    b.isScreenshotPlaceholder = true;
    EXPECT_TRUE(b.isPicture());
    EXPECT_FALSE(
        AssistantUtterance::spoken(AssistantUtterance::Speaker::them, "Hi", kNoon).isPicture());
}

TEST(AssistantConversationRecordsTest, AnswersDifferingOnlyInEditTimeAreNotEqual) {
    AssistantAnswer answer;
    answer.text = "Hello";
    AssistantAnswer edited = answer;
    edited.editedAt = kNoon;
    EXPECT_NE(answer, edited);
    EXPECT_FALSE(answer.isEdited());
    EXPECT_TRUE(edited.isEdited());
    EXPECT_EQ(answer.thread(), answer.id);
}

TEST(AssistantConversationRecordsTest, WorkspacesOfOneModeDifferByCase) {
    const AssistantWorkspace shown = AssistantWorkspace::shown(AssistantMode::liveAnswers);
    const AssistantWorkspace capturing = AssistantWorkspace::capturing(AssistantMode::liveAnswers);
    const Uuid token = Uuid::random();
    EXPECT_NE(shown, capturing);
    EXPECT_NE(std::hash<AssistantWorkspace>{}(shown), std::hash<AssistantWorkspace>{}(capturing));
    EXPECT_EQ(AssistantWorkspace::detached(token), AssistantWorkspace::detached(token));

    std::unordered_set<AssistantWorkspace> places = {shown, capturing,
                                                     AssistantWorkspace::shown(AssistantMode::chat),
                                                     AssistantWorkspace::detached(token)};
    EXPECT_EQ(places.size(), 4u);
    EXPECT_TRUE(places.contains(AssistantWorkspace::detached(token)));
}

TEST(AssistantConversationRecordsTest, SavedAnswersAreRebuiltWithRestoredOriginsAndOutputs) {
    AssistantSessionAnswer saved;
    saved.text = "Notes";
    saved.origin = title(AssistantRefinement::shorter);

    const AssistantAnswer first = AssistantAnswer::restored(saved, AssistantMode::meetingNotes);
    const AssistantAnswer second = AssistantAnswer::restored(saved, AssistantMode::meetingNotes);
    EXPECT_NE(first.id, second.id) << "a saved answer without an id gets a fresh one each time";
    EXPECT_EQ(first.meetingOutput, AssistantMeetingOutput::notes);
    ASSERT_TRUE(first.origin.has_value());
    EXPECT_EQ(*first.origin, AssistantAnswer::Origin{
                                 AssistantAnswer::Restored{title(AssistantRefinement::shorter)}});

    const AssistantAnswer chat = AssistantAnswer::restored(saved, AssistantMode::chat);
    EXPECT_FALSE(chat.meetingOutput.has_value());

    saved.answerID = Uuid::random();
    saved.origin.reset();
    const AssistantAnswer withID = AssistantAnswer::restored(saved, AssistantMode::liveAnswers);
    EXPECT_EQ(withID.id, *saved.answerID);
    EXPECT_FALSE(withID.origin.has_value());

    EXPECT_EQ(savedOriginText(AssistantRefinement::simpler), title(AssistantRefinement::simpler));
    EXPECT_EQ(savedOriginText(AssistantAnswer::FollowUp{"Why?"}), "Why?");
}

TEST(AssistantConversationRecordsTest, SavedLinesAreRebuiltAsSpokenLinesOrPlaceholders) {
    AssistantSessionLine them{AssistantSessionLine::Kind::them, "Shall we start?", kNoon, {}};
    const AssistantUtterance spoken = AssistantUtterance::restored(them);
    EXPECT_EQ(spoken.speaker, AssistantUtterance::Speaker::them);
    EXPECT_EQ(spoken.text, "Shall we start?");
    EXPECT_EQ(spoken.date, kNoon);
    EXPECT_FALSE(spoken.isPicture());

    const Uuid stored = Uuid::random();
    AssistantSessionLine picture{AssistantSessionLine::Kind::screenshot, "", kNoon, stored};
    const AssistantUtterance placeholder = AssistantUtterance::restored(picture);
    EXPECT_EQ(placeholder.speaker, AssistantUtterance::Speaker::you);
    EXPECT_TRUE(placeholder.isScreenshotPlaceholder);
    EXPECT_FALSE(placeholder.screenshot.has_value());
    EXPECT_EQ(placeholder.restoredScreenshotID, stored);
    EXPECT_NE(placeholder.id, AssistantUtterance::restored(picture).id);
}

TEST(AssistantConversationRecordsTest, EmptyConversationsHaveOwnTokensAndNothingDelivered) {
    const AssistantConversation a;
    const AssistantConversation b;
    EXPECT_NE(a.token, b.token);
    EXPECT_EQ(a.agentDelivery, AssistantDeliveryMark{});
    EXPECT_FALSE(a.agentDelivery.utterance.has_value());
    EXPECT_TRUE(a.utterances.empty());
    EXPECT_EQ(a.notesUtteranceCount, 0);
}

// An answer of the engine, in the thread of `thread` (none: a thread of its own).
AssistantAnswer threadAnswer(std::string text, std::optional<Uuid> thread = std::nullopt) {
    AssistantAnswer made;
    made.text = std::move(text);
    made.threadID = thread;
    return made;
}

TEST(AssistantConversationRecordsTest, AnswersAreGroupedIntoThreadsInOrderOfTheirFirstAnswer) {
    const AssistantAnswer a = threadAnswer("A");
    const AssistantAnswer b = threadAnswer("B", a.id);
    const AssistantAnswer c = threadAnswer("C");
    const AssistantAnswer d = threadAnswer("D", a.id);
    const std::vector<std::vector<AssistantAnswer>> expected = {{a, b, d}, {c}};
    EXPECT_EQ(AssistantAnswer::threads({a, b, c, d}), expected);
    EXPECT_TRUE(AssistantAnswer::threads({}).empty());
}

TEST(AssistantConversationRecordsTest, RemovingALineMovesADeliveryMarkOnItToTheLineBefore) {
    AssistantConversation conversation;
    for (const char* text : {"one", "two", "three"})
        conversation.utterances.push_back(
            AssistantUtterance::spoken(AssistantUtterance::Speaker::them, text, WallTime{}));
    const Uuid first = conversation.utterances[0].id;
    conversation.agentDelivery.utterance = conversation.utterances[2].id;
    conversation.removeUtterance(2);
    EXPECT_EQ(conversation.agentDelivery.utterance, conversation.utterances[1].id);
    conversation.agentDelivery.utterance = first;
    conversation.removeUtterance(0);
    EXPECT_EQ(conversation.agentDelivery.utterance, first) << "the first line's mark stays";
    EXPECT_EQ(conversation.utterances.size(), 1u);
}

}  // namespace
}  // namespace korvane
