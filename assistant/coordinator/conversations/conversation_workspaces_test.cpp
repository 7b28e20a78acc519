#include "assistant/coordinator/conversations/conversation_workspaces.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

class ConversationWorkspacesTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantConversation conversationSaying(std::string text) {
        AssistantConversation conversation;
        conversation.utterances.push_back(AssistantUtterance::spoken(
            AssistantUtteranceSpeaker::them, std::move(text), mainQueue.now()));
        return conversation;
    }
};

TEST_F(ConversationWorkspacesTest, WritesLandInTheirWorkspaceAndOnlyThere) {
    const auto panel = make(Kind::panel);
    const auto live = AssistantMode::liveAnswers;
    const auto meeting = AssistantMode::meetingNotes;

    // A mode that is not shown gets a stash entry; the shown mode publishes its fields.
    const AssistantConversation stashed = conversationSaying("stashed");
    panel->store(stashed, AssistantWorkspace::shown(meeting));
    EXPECT_EQ(panel->conversation(AssistantWorkspace::shown(meeting)).token, stashed.token);
    EXPECT_TRUE(panel->utterances.get().empty());

    int published = 0;
    const Subscription watch = panel->utterances.subscribe([&](const auto&) { ++published; });
    const AssistantConversation shown = conversationSaying("shown");
    panel->store(shown, AssistantWorkspace::shown(live));
    EXPECT_EQ(published, 1);
    EXPECT_EQ(panel->currentConversation().token, shown.token);
    EXPECT_EQ(panel->utterances.get().front().text, "shown");

    // Parked and detached entries are only replaced, never made.
    panel->store(conversationSaying("nowhere"), AssistantWorkspace::capturing(live));
    panel->store(conversationSaying("nowhere"), AssistantWorkspace::detached(Uuid::random()));
    const AssistantConversation empty1 = panel->conversation(AssistantWorkspace::capturing(live));
    const AssistantConversation empty2 = panel->conversation(AssistantWorkspace::capturing(live));
    EXPECT_TRUE(empty1.utterances.empty());
    EXPECT_NE(empty1.token, empty2.token) << "each resolution of nothing is a new conversation";

    EXPECT_EQ(panel->workspace(shown.token), AssistantWorkspace::shown(live));
    EXPECT_EQ(panel->workspace(stashed.token), AssistantWorkspace::shown(meeting));
    EXPECT_FALSE(panel->workspace(Uuid::random()).has_value());
    EXPECT_EQ(panel->modeOf(AssistantWorkspace::detached(Uuid::random())), live)
        << "a gone detached conversation counts as the current mode's";
}

TEST_F(ConversationWorkspacesTest, ShowingAConversationClearsTheVolatileTextsAndStatus) {
    const auto panel = make(Kind::panel);
    panel->youVolatile.set("half a");
    panel->themVolatile.set("sentence");
    panel->statusMessage.set("Working");
    panel->sessionSetup.set(AssistantSessionSetup{.role = "kept"});
    panel->showConversation(conversationSaying("hello"));
    EXPECT_EQ(panel->youVolatile.get(), "");
    EXPECT_EQ(panel->themVolatile.get(), "");
    EXPECT_FALSE(panel->statusMessage.get().has_value());
    EXPECT_EQ(panel->sessionSetup.get().role, "kept");
    EXPECT_FALSE(panel->currentConversation().parkedSetup.has_value());
}

TEST_F(ConversationWorkspacesTest, CaptureWorkspacesListModesByRawValueAndIndexesAnnounceChanges) {
    const auto meetings = make(Kind::meetings);
    AssistantConversation shown = conversationSaying("on screen");
    shown.sessionID = Uuid::random();
    meetings->showConversation(shown);
    meetings->captureModes.set({AssistantMode::meetingNotes, AssistantMode::chat});

    const auto places = meetings->captureWorkspaces();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].first, AssistantMode::chat);
    EXPECT_EQ(places[1].second, AssistantWorkspace::shown(AssistantMode::meetingNotes));
    EXPECT_TRUE(meetings->isCapturing());
    EXPECT_TRUE(meetings->hasTranscript(AssistantMode::meetingNotes));
    EXPECT_FALSE(meetings->hasTranscript(AssistantMode::liveAnswers));

    int announcements = 0;
    const Subscription watch =
        meetings->capturingSessionIDs.subscribe([&](const auto&) { ++announcements; });
    meetings->refreshCaptureIndexes();
    meetings->refreshCaptureIndexes();
    EXPECT_EQ(announcements, 1) << "an unchanged set is not announced again";
    EXPECT_EQ(meetings->capturingSessionIDs.get(), std::set<Uuid>{*shown.sessionID});
    EXPECT_TRUE(meetings->parkedCaptureModes.get().empty());
}

TEST_F(ConversationWorkspacesTest, OnlyThePanelSwitchesAndOnlyBackToLiveAnswers) {
    const auto chat = make(Kind::chat);
    chat->switchMode(AssistantMode::liveAnswers);
    EXPECT_EQ(chat->mode.get(), AssistantMode::chat);

    const auto panel = make(Kind::panel);
    const Uuid token = panel->currentConversation().token;
    panel->switchMode(AssistantMode::meetingNotes);
    EXPECT_EQ(panel->mode.get(), AssistantMode::liveAnswers);
    EXPECT_EQ(panel->currentConversation().token, token);
}

TEST_F(ConversationWorkspacesTest, MutingClearsTheVolatileYouTextAndUnmutingKeepsIt) {
    const auto panel = make(Kind::panel);
    panel->youVolatile.set("typing");
    panel->setMicMuted(false);
    EXPECT_EQ(panel->youVolatile.get(), "typing");
    panel->setMicMuted(true);
    EXPECT_EQ(panel->youVolatile.get(), "");
    EXPECT_TRUE(panel->isMicMuted.get());
    EXPECT_TRUE(panel->micMuted());
}

TEST_F(ConversationWorkspacesTest, AnActiveMeetingWriteUpNamesItsSession) {
    const auto meetings = make(Kind::meetings);
    AssistantConversation shown = conversationSaying("agenda");
    shown.sessionID = Uuid::random();
    meetings->showConversation(shown);
    const AssistantMode notes = AssistantMode::meetingNotes;
    meetings->answering.set({notes});
    meetings->answeringTokens.set({{notes, shown.token}});
    EXPECT_EQ(meetings->activeMeetingSessionID(), shown.sessionID);
    meetings->answeringThreads.set({{notes, Uuid::random()}});
    EXPECT_FALSE(meetings->activeMeetingSessionID().has_value()) << "a follow-up is no write-up";
}

}  // namespace
}  // namespace korvane
