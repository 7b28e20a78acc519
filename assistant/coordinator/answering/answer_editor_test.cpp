#include "assistant/coordinator/answering/answer_editor.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/testing/assistant_coordinator_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

class AnswerEditingTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantAnswer answer(std::string text, std::optional<Uuid> thread = std::nullopt) {
        AssistantAnswer made;
        made.text = std::move(text);
        made.model = "Engine";
        made.date = mainQueue.now();
        made.threadID = thread;
        return made;
    }
    std::uint64_t writes() const { return sessions->revision(); }
};

TEST_F(AnswerEditingTest, EditsKeepTheEnginesTextUntilTheyGoBackToIt) {
    const AssistantAnswer engine = answer("Engine text");
    const AssistantAnswer other = answer("Other");
    const std::vector<AssistantAnswer> start = {engine, other};
    const WallTime t1 = mainQueue.now() + 1min;
    const WallTime t2 = t1 + 1min;

    EXPECT_EQ(edited(start, engine.id, " \n\t", t1), start) << "blank";
    EXPECT_EQ(edited(start, engine.id, "Engine text", t1), start) << "same text";
    EXPECT_EQ(edited(start, Uuid::random(), "New", t1), start) << "unknown id";

    const std::vector<AssistantAnswer> first = edited(start, engine.id, " Mine ", t1);
    EXPECT_EQ(first[0].text, " Mine ") << "kept as given";
    EXPECT_EQ(first[0].originalText, "Engine text");
    EXPECT_EQ(first[0].editedAt, t1);
    EXPECT_EQ(first[1], other);

    const std::vector<AssistantAnswer> second = edited(first, engine.id, "Mine again", t2);
    EXPECT_EQ(second[0].originalText, "Engine text");
    EXPECT_EQ(second[0].editedAt, t2);

    const std::vector<AssistantAnswer> back = edited(second, engine.id, "Engine text", t2);
    EXPECT_EQ(back, start) << "exactly the engine's text again is unedited";
    EXPECT_FALSE(back[0].isEdited());

    EXPECT_EQ(reverted(start, engine.id), start) << "never edited";
    EXPECT_EQ(reverted(second, engine.id), start);
}

TEST_F(AnswerEditingTest, AnAnswerIsEditedInTheConversationThatHoldsItAndSavedThere) {
    const auto panel = make(Kind::panel);
    // A meeting conversation stashed beside the live one, with its own saved session.
    const AssistantAnswer notes = answer("Notes");
    AssistantConversation meeting;
    meeting.utterances.push_back(
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Welcome", mainQueue.now()));
    meeting.answers = {notes};
    const AssistantWorkspace stashed = AssistantWorkspace::shown(AssistantMode::meetingNotes);
    panel->store(meeting, stashed);
    panel->saveConversation(stashed);
    const Uuid meetingSession = *panel->conversation(stashed).sessionID;

    const AssistantAnswer live = answer("Live answer");
    showSpoken(*panel, "Let us begin", {live}, true);
    EXPECT_EQ(panel->workspaceHoldingAnswer(notes.id), stashed);
    EXPECT_EQ(panel->workspaceHoldingAnswer(live.id),
              AssistantWorkspace::shown(AssistantMode::liveAnswers));
    EXPECT_FALSE(panel->workspaceHoldingAnswer(Uuid::random()).has_value());

    const std::uint64_t before = writes();
    panel->editAnswer(notes.id, "   ");
    panel->revertAnswer(notes.id);
    EXPECT_EQ(writes(), before) << "a blank edit and reverting an unedited answer save nothing";

    panel->editAnswer(notes.id, "Better notes");
    EXPECT_EQ(panel->answers.get(), std::vector{live}) << "the shown conversation is untouched";
    EXPECT_EQ(panel->conversation(stashed).answers[0].text, "Better notes");
    const auto saved = sessions->session(meetingSession);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->answers[0].text, "Better notes");
    EXPECT_EQ(saved->answers[0].originalText, "Notes");

    panel->revertAnswer(notes.id);
    EXPECT_EQ(sessions->session(meetingSession)->answers[0].text, "Notes");
    EXPECT_FALSE(sessions->session(meetingSession)->answers[0].editedAt.has_value());
}

TEST_F(AnswerEditingTest, AnAnswerOfADetachedConversationIsEditedThere) {
    const auto chat = make(Kind::chat);
    const AssistantAnswer earlier = answer("Earlier");
    const AssistantConversation old = showSpoken(*chat, "Let us begin", {earlier}, true);
    ASSERT_TRUE(chat->startGeneration(GenerationRequest{
        .mode = AssistantMode::chat,
        .token = old.token,
        .producer = [](GenerationContext, GenerationFinish) {},
    }));
    chat->newConversation();
    ASSERT_EQ(chat->detachedWorkspaces(), std::vector{AssistantWorkspace::detached(old.token)});
    EXPECT_EQ(chat->workspaceHoldingAnswer(earlier.id), AssistantWorkspace::detached(old.token));

    chat->editAnswer(earlier.id, "Edited aside");
    EXPECT_EQ(chat->conversation(AssistantWorkspace::detached(old.token)).answers[0].text,
              "Edited aside");
    EXPECT_EQ(sessions->session(*old.sessionID)->answers[0].text, "Edited aside");
}

}  // namespace
}  // namespace korvane
