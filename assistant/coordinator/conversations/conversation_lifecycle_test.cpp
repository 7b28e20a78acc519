#include <gtest/gtest.h>

#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "settings/assistant/assistant_template.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

class NewConversationTest : public testing::AssistantCoordinatorFixture {
protected:
    // Starts a run for the shown conversation whose producer the test finishes.
    void startAnswer(AssistantCoordinator& coordinator) {
        ASSERT_TRUE(coordinator.startGeneration(GenerationRequest{
            .mode = coordinator.mode.get(),
            .token = coordinator.currentConversation().token,
            .producer =
                [this](GenerationContext context, GenerationFinish done) {
                    running = context.cancellation;
                    finish = std::move(done);
                },
        }));
    }

    CancellationToken running;
    GenerationFinish finish;
};

TEST_F(NewConversationTest, AnAnswerStillRunningLandsInTheOldConversationAndItsSession) {
    const auto panel = make(Kind::panel);
    const AssistantConversation old = showSpoken(*panel, "Where are we?", {}, true);
    startAnswer(*panel);

    panel->newConversation();
    // A second new conversation has no run of its own to set aside.
    panel->newConversation();
    EXPECT_NE(panel->currentConversation().token, old.token);
    EXPECT_TRUE(panel->utterances.get().empty());
    EXPECT_FALSE(panel->activeSessionID.get().has_value());
    EXPECT_EQ(panel->workspace(old.token), AssistantWorkspace::detached(old.token));
    EXPECT_TRUE(panel->heldSessionIDs().contains(*old.sessionID));
    EXPECT_TRUE(panel->isAnsweringElsewhere());

    finish(std::string("We are at step two."));
    mainQueue.runPending();

    EXPECT_TRUE(panel->answers.get().empty()) << "not the new conversation";
    const auto saved = sessions->session(*old.sessionID);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->answers.size(), 1u);
    EXPECT_EQ(saved->answers[0].text, "We are at step two.");
    EXPECT_FALSE(panel->workspace(old.token).has_value()) << "released once its run ended";
    EXPECT_FALSE(panel->heldSessionIDs().contains(*old.sessionID));
    ASSERT_EQ(titlingJobs.size(), 1u) << "the released session is titled now that it has an answer";
    EXPECT_EQ(titlingJobs[0].sessionID, *old.sessionID);
}

TEST_F(NewConversationTest, TheFreshConversationIsEmptyAndCaptureGoesOnIntoANewSession) {
    const auto meetings = make(Kind::meetings);
    AssistantConversation old = showSpoken(*meetings, "Where are we?", {}, true);
    old.sessionLabels = {"Weekly"};
    old.meetingSetup = AssistantMeetingSetup{};
    old.pendingAutoAnswer = true;
    old.notesUtteranceCount = 1;
    old.agentSession = "session";
    old.agentSessionKey = "key";
    old.agentDelivery = AssistantDeliveryMark{old.utterances[0].id, std::nullopt};
    meetings->store(old, AssistantWorkspace::shown(AssistantMode::meetingNotes));
    meetings->captureModes.set({AssistantMode::meetingNotes});
    meetings->refreshCaptureIndexes();
    EXPECT_EQ(meetings->capturingSessionIDs.get(), std::set{*old.sessionID});
    meetings->youVolatile.set("still talk");
    meetings->statusMessage.set("Listening");

    meetings->newConversation();

    const AssistantConversation fresh = meetings->currentConversation();
    EXPECT_NE(fresh.token, old.token);
    EXPECT_TRUE(fresh.utterances.empty() && fresh.answers.empty() && fresh.sessionLabels.empty());
    EXPECT_FALSE(fresh.sessionID || fresh.sessionStartedAt || fresh.meetingSetup ||
                 fresh.calendarEvent || fresh.agentSession || fresh.agentSessionKey);
    EXPECT_EQ(fresh.agentDelivery, AssistantDeliveryMark{});
    EXPECT_FALSE(fresh.pendingAutoAnswer);
    EXPECT_EQ(fresh.notesUtteranceCount, 0);
    EXPECT_EQ(meetings->youVolatile.get(), "");
    EXPECT_FALSE(meetings->statusMessage.get().has_value());
    EXPECT_EQ(meetings->captureModes.get(), std::set{AssistantMode::meetingNotes});
    EXPECT_TRUE(meetings->capturingSessionIDs.get().empty());

    const AssistantConversation next = showSpoken(*meetings, "Where are we?", {}, true);
    ASSERT_TRUE(next.sessionID.has_value());
    EXPECT_NE(next.sessionID, old.sessionID);
    EXPECT_TRUE(sessions->session(*old.sessionID).has_value()) << "the old session stays saved";
}

TEST_F(NewConversationTest, TheSetupGoesBackToTheTemplateOnlyAfterAnOpenedSession) {
    AssistantTemplate interview{.id = Uuid::random(),
                                .name = "Interview",
                                .scenario = AssistantScenario::interview,
                                .role = "Interviewer",
                                .attendees = "",
                                .context = "",
                                .defaultLabel = ""};
    settings.assistantTemplates.set({interview});
    settings.assistantTemplateID.set(interview.id.toString());
    const AssistantSessionSetup fromTemplate = AssistantSessionSetup::from(interview);

    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "setup of an opened session" : "setup the user edited");
        const auto panel = make(Kind::panel);
        const AssistantSessionSetup edited{.scenario = AssistantScenario::general,
                                           .role = "Someone else"};
        panel->sessionSetup.set(edited);
        AssistantConversation shown = panel->currentConversation();
        shown.setupCameFromOpenedSession = opened;
        shown.sessionTemplateName = "Saved template";
        panel->store(shown, AssistantWorkspace::shown(AssistantMode::liveAnswers));

        panel->newConversation();

        EXPECT_EQ(panel->sessionSetup.get(), opened ? fromTemplate : edited);
        EXPECT_EQ(panel->currentConversation().sessionTemplateName,
                  opened ? "Interview" : "Saved template");
        EXPECT_FALSE(panel->currentConversation().setupCameFromOpenedSession);
    }
}

TEST_F(NewConversationTest, SessionsInUseGatherEveryCoordinatorsHeldSessions) {
    const auto panel = make(Kind::panel);
    const auto chat = make(Kind::chat);
    const auto meetings = make(Kind::meetings);
    const AssistantConversation shown = showSpoken(*panel, "Where are we?", {}, true);
    const AssistantConversation answering = showSpoken(*chat, "Where are we?", {}, true);
    startAnswer(*chat);
    chat->newConversation();
    const AssistantConversation capturing = showSpoken(*meetings, "Where are we?", {}, true);
    meetings->captureModes.set({AssistantMode::meetingNotes});
    meetings->refreshCaptureIndexes();
    const AssistantConversation gone = showSpoken(*make(Kind::meetings), "Where are we?", {}, true);

    const std::set<Uuid> inUse =
        AssistantCoordinator::sessionIDsInUse({panel.get(), chat.get(), meetings.get()});
    EXPECT_EQ(inUse, (std::set{*shown.sessionID, *answering.sessionID, *capturing.sessionID}))
        << "shown, detached while answering, and capturing; not one nobody holds";
    EXPECT_FALSE(inUse.contains(*gone.sessionID));
}

TEST_F(NewConversationTest, ADeletedSessionLeavesTheScreenAndStopsItsDetachedRun) {
    const auto panel = make(Kind::panel);
    const auto chat = make(Kind::chat);
    const AssistantConversation shown = showSpoken(*panel, "Where are we?", {}, true);
    const AssistantConversation aside = showSpoken(*chat, "Where are we?", {}, true);
    startAnswer(*chat);
    chat->newConversation();

    for (const Uuid deleted : {*shown.sessionID, *aside.sessionID}) {
        sessions->deleteSession(deleted);
        AssistantCoordinator::sessionDeleted(deleted, {panel.get(), chat.get()});
    }
    EXPECT_NE(panel->currentConversation().token, shown.token);
    EXPECT_TRUE(panel->utterances.get().empty());
    EXPECT_FALSE(chat->workspace(aside.token).has_value());
    EXPECT_TRUE(running.cancelled());

    finish(std::string("Too late"));
    mainQueue.runPending();
    EXPECT_TRUE(chat->answering.get().empty());
    EXPECT_FALSE(chat->statusMessage.get().has_value());
    EXPECT_FALSE(sessions->session(*shown.sessionID).has_value()) << "nothing saved it again";
    EXPECT_FALSE(sessions->session(*aside.sessionID).has_value());
}

}  // namespace
}  // namespace korvane
