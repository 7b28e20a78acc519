#include "assistant/coordinator/conversations/saved_session_opener.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/conversations/saved_session_opening.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/assistant_panel_controller_sim.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using Line = AssistantSessionLine;

constexpr AssistantMode kOpenedLiveAnswers = AssistantMode::liveAnswers;

class OpeningSavedSessionTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantSessionRecord saved(std::optional<AssistantMode> mode, std::size_t lines = 2,
                                 std::size_t answers = 1) {
        AssistantSessionRecord made = record("2026-05-01T09:00:00Z", lines, answers);
        made.mode = mode;
        EXPECT_TRUE(sessions->upsert(made));
        return made;
    }
    // A picture kept in the store, as a saved session's screenshot line.
    Line storedPictureLine() {
        AssistantScreenshot picture;
        picture.id = Uuid::random();
        picture.archiveData = platform::PictureCodecSim::picture({20, 10});
        screenshots->store(picture);
        return Line{Line::Kind::screenshot, "", mainQueue.now(), picture.id};
    }
    void loadPictures() {
        for (int round = 0; round < 6; ++round) {
            mainQueue.runPending();
            decodeQueue.runAll();
        }
    }
    // Starts a run for the shown conversation whose producer the test finishes.
    GenerationFinish answering(AssistantCoordinator& coordinator) {
        GenerationFinish finish;
        EXPECT_TRUE(coordinator.startGeneration(GenerationRequest{
            .mode = coordinator.mode.get(),
            .token = coordinator.currentConversation().token,
            .producer = [&finish](GenerationContext,
                                  GenerationFinish done) { finish = std::move(done); },
        }));
        return finish;
    }
    // Makes the coordinator's current mode capture without audio.
    static void markCapturing(AssistantCoordinator& coordinator) {
        coordinator.captureModes.set({coordinator.mode.get()});
        coordinator.refreshCaptureIndexes();
    }
};

TEST_F(OpeningSavedSessionTest, ASavedSessionOpensAsTheConversationOfItsMode) {
    const auto meetings = make(Kind::meetings);
    AssistantSessionRecord meeting = saved(AssistantMode::meetingNotes, 2, 2);
    meeting.lines.push_back(Line{Line::Kind::screenshot, "", mainQueue.now(), Uuid::random()});
    meeting.answers[0].answerID = Uuid::random();
    meeting.answers[0].origin = "Shorter";
    meeting.answers[1].meetingOutput = AssistantMeetingOutput::minutes;
    meeting.labels = std::vector<std::string>{"Weekly"};
    meeting.meetingSetup = AssistantMeetingSetup{.role = "Host"};
    ASSERT_TRUE(sessions->upsert(meeting));

    meetings->openSession(meeting);
    EXPECT_EQ(meetings->activeSessionID.get(), meeting.id);
    EXPECT_EQ(meetings->sessionLabels.get(), std::vector<std::string>{"Weekly"});
    EXPECT_EQ(meetings->meetingSetup.get(), meeting.meetingSetup);
    const std::vector<AssistantUtterance> lines = meetings->utterances.get();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, meeting.lines[0].text);
    EXPECT_EQ(lines[0].speaker, AssistantUtteranceSpeaker::them);
    EXPECT_TRUE(lines[2].isScreenshotPlaceholder);
    EXPECT_EQ(lines[2].restoredScreenshotID, meeting.lines[2].screenshotID);
    EXPECT_EQ(lines[2].text, "");
    const std::vector<AssistantAnswer> answers = meetings->answers.get();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].id, meeting.answers[0].answerID);
    EXPECT_EQ(answers[0].origin,
              std::optional<AssistantAnswer::Origin>(AssistantAnswer::Restored{"Shorter"}));
    EXPECT_EQ(answers[0].meetingOutput, AssistantMeetingOutput::notes) << "a meeting's default";
    EXPECT_EQ(answers[1].meetingOutput, AssistantMeetingOutput::minutes);
    const AssistantConversation shown = meetings->currentConversation();
    EXPECT_EQ(shown.notesUtteranceCount, 3) << "its answers covered every line";
    EXPECT_EQ(shown.agentDelivery, (AssistantDeliveryMark{std::nullopt, answers[1].id}));
    EXPECT_EQ(shown.sessionStartedAt, meeting.startedAt);
    // A missing picture file leaves the placeholder, and loading ends.
    EXPECT_EQ(meetings->loadingScreenshotIDs.get(), std::set{*meeting.lines[2].screenshotID});
    loadPictures();
    EXPECT_TRUE(meetings->utterances.get()[2].isScreenshotPlaceholder);
    EXPECT_TRUE(meetings->loadingScreenshotIDs.get().empty());

    // Line ids are new on every opening; an answer without a saved id gets a fresh one too.
    const AssistantSessionRecord chat = saved(AssistantMode::chat, 1, 1);
    const auto first = AssistantCoordinator::conversationContent(chat);
    const auto second = AssistantCoordinator::conversationContent(chat);
    EXPECT_NE(first.utterances[0].id, second.utterances[0].id);
    EXPECT_NE(first.answers[0].id, second.answers[0].id);
    EXPECT_FALSE(first.answers[0].meetingOutput) << "a chat's answers are no write-ups";
}

TEST_F(OpeningSavedSessionTest, ASessionOpensOnlyInTheCoordinatorThatOwnsItsMode) {
    struct Case {
        std::optional<AssistantMode> mode;
        Kind opensIn;
    };
    const std::vector<Case> cases = {{std::nullopt, Kind::panel},
                                     {kOpenedLiveAnswers, Kind::panel},
                                     {AssistantMode::chat, Kind::chat},
                                     {AssistantMode::meetingNotes, Kind::meetings}};
    for (const Case& test : cases) {
        const AssistantSessionRecord session = saved(test.mode);
        for (Kind kind : {Kind::panel, Kind::chat, Kind::meetings}) {
            SCOPED_TRACE(std::string(rawValue(session.effectiveMode())) + " in " +
                         std::to_string(static_cast<int>(kind)));
            const auto coordinator = make(kind);
            const AssistantConversation before = coordinator->currentConversation();
            coordinator->openSession(session);
            if (kind == test.opensIn) {
                EXPECT_EQ(coordinator->activeSessionID.get(), session.id);
            } else {
                EXPECT_FALSE(coordinator->activeSessionID.get());
                EXPECT_EQ(coordinator->currentConversation().token, before.token);
            }
        }
    }
}

TEST_F(OpeningSavedSessionTest, TheSessionListsOpenChatsAndLiveAnswersInTheirCoordinators) {
    const auto panel = make(Kind::panel);
    const auto chat = make(Kind::chat);
    testing::AssistantPanelControllerSim panelWindow;
    const SavedSessionPlaces places{.chat = *chat,
                                    .panel = *panel,
                                    .panelWindow = panelWindow,
                                    .showMeetings = {},
                                    .showChat = {}};
    const AssistantSessionRecord asked = saved(AssistantMode::chat);
    const AssistantSessionRecord heard = saved(std::nullopt);

    openSavedSession(asked, places);
    openSavedSession(heard, places);
    EXPECT_EQ(chat->activeSessionID.get(), asked.id);
    EXPECT_EQ(panel->activeSessionID.get(), heard.id);
    EXPECT_EQ(panel->utterances.get().size(), heard.lines.size());
    EXPECT_TRUE(panelWindow.isShown());
}

TEST_F(OpeningSavedSessionTest, AnOpenedLiveAnswersSessionBringsItsScenarioUntilANewConversation) {
    const AssistantSessionSetup edited{.role = "Seller", .context = "Renewal"};
    const auto panel = make(Kind::panel);
    panel->sessionSetup.set(edited);
    AssistantSessionRecord interview = saved(kOpenedLiveAnswers);
    interview.scenario = AssistantScenario::interview;
    interview.templateName = "Interviews";
    ASSERT_TRUE(sessions->upsert(interview));

    panel->openSession(interview);
    EXPECT_EQ(panel->sessionSetup.get().scenario, AssistantScenario::interview);
    EXPECT_EQ(panel->sessionSetup.get().role, "Seller") << "the rest of the setup stays";
    EXPECT_EQ(panel->currentConversation().sessionTemplateName, "Interviews");

    panel->newConversation();
    EXPECT_EQ(panel->sessionSetup.get(), AssistantSessionSetup{}) << "no template is selected";
    EXPECT_FALSE(panel->currentConversation().sessionTemplateName);
}

TEST_F(OpeningSavedSessionTest, OpeningTheSessionShownChangesNothing) {
    const auto panel = make(Kind::panel);
    const AssistantSessionRecord session = saved(kOpenedLiveAnswers);
    panel->openSession(session);
    const AssistantConversation opened = panel->currentConversation();
    const std::uint64_t revision = sessions->revision();
    const std::size_t titled = titlingJobs.size();

    panel->openSession(session);
    EXPECT_EQ(panel->currentConversation().token, opened.token);
    EXPECT_EQ(sessions->revision(), revision);
    EXPECT_EQ(titlingJobs.size(), titled);
}

TEST_F(OpeningSavedSessionTest, OpeningASessionParksTheLiveCaptureWhichGoesOnUntilItIsBroughtBack) {
    const auto panel = make(Kind::panel);
    markCapturing(*panel);
    panel->addFinalLine("Live talk", AssistantUtteranceSpeaker::them);
    const AssistantConversation live = panel->currentConversation();
    const AssistantSessionRecord earlier = saved(kOpenedLiveAnswers);

    panel->openSession(earlier);
    EXPECT_EQ(panel->activeSessionID.get(), earlier.id);
    EXPECT_EQ(panel->parkedCaptureModes.get(), std::set{kOpenedLiveAnswers});
    EXPECT_EQ(panel->capturingSessionIDs.get(), std::set{*live.sessionID});
    EXPECT_FALSE(panel->isCapturing());
    EXPECT_EQ(titlingJobs.size(), 0u) << "the live session is not done";
    panel->addFinalLine("More live talk", AssistantUtteranceSpeaker::them);
    EXPECT_EQ(panel->utterances.get().size(), earlier.lines.size()) << "not into the opened one";
    EXPECT_EQ(sessions->session(*live.sessionID)->lines.size(), 2u);

    // Opening the live session again brings the capture itself back.
    panel->openSession(*sessions->session(*live.sessionID));
    EXPECT_EQ(panel->currentConversation().token, live.token);
    EXPECT_EQ(panel->utterances.get().size(), 2u);
    EXPECT_TRUE(panel->parkedCaptureModes.get().empty());
    EXPECT_TRUE(panel->isCapturing());

    // And so does the resume command after another opening.
    panel->openSession(earlier);
    panel->resumeParkedCapture();
    EXPECT_EQ(panel->currentConversation().token, live.token);
}

TEST_F(OpeningSavedSessionTest, ADeletedSessionStillCapturedBehindAnOpenedOneIsNotSavedAgain) {
    const auto panel = make(Kind::panel);
    markCapturing(*panel);
    panel->addFinalLine("Private talk", AssistantUtteranceSpeaker::them);
    const Uuid live = *panel->activeSessionID.get();
    const AssistantSessionRecord earlier = saved(kOpenedLiveAnswers);
    panel->openSession(earlier);
    sessions->deleteSession(live);

    AssistantCoordinator::sessionDeleted(live, {panel.get()});
    EXPECT_EQ(panel->activeSessionID.get(), earlier.id) << "the opened session stays";
    EXPECT_FALSE(panel->heldSessionIDs().contains(live));
    panel->addFinalLine("Later talk", AssistantUtteranceSpeaker::them);
    EXPECT_FALSE(sessions->session(live)) << "not brought back by the capture";
    const AssistantConversation parked =
        panel->conversation(AssistantWorkspace::capturing(kOpenedLiveAnswers));
    ASSERT_EQ(parked.utterances.size(), 1u);
    EXPECT_EQ(parked.utterances[0].text, "Later talk");
    ASSERT_TRUE(parked.sessionID);
    EXPECT_TRUE(sessions->session(*parked.sessionID)) << "a new session from the next line on";
}

TEST_F(OpeningSavedSessionTest, AnAnswerInFlightKeepsItsConversationWhichReopensAsItIs) {
    const auto panel = make(Kind::panel);
    const AssistantConversation asked = showSpoken(*panel, "Where are we?", {}, true);
    GenerationFinish finish = answering(*panel);
    const AssistantSessionRecord other = saved(kOpenedLiveAnswers);

    panel->openSession(other);
    EXPECT_EQ(panel->workspace(asked.token), AssistantWorkspace::detached(asked.token));
    // Reopened while the answer still runs: the detached copy itself, with its token.
    panel->openSession(*sessions->session(*asked.sessionID));
    EXPECT_EQ(panel->currentConversation().token, asked.token);
    EXPECT_TRUE(panel->isAnsweringCurrentConversation());

    finish(std::string("Step two."));
    mainQueue.runPending();
    ASSERT_EQ(panel->answers.get().size(), 1u);
    EXPECT_EQ(panel->answers.get()[0].text, "Step two.");
    EXPECT_EQ(sessions->session(*asked.sessionID)->answers.size(), 1u);
}

TEST_F(OpeningSavedSessionTest, StoredPicturesLoadIntoTheConversationAsItIsWhenTheyArrive) {
    const auto chat = make(Kind::chat);
    AssistantSessionRecord session = saved(AssistantMode::chat, 1, 1);
    session.lines.push_back(storedPictureLine());
    session.lines.push_back(storedPictureLine());
    ASSERT_TRUE(sessions->upsert(session));

    chat->openSession(session);
    const std::set<Uuid> ids{*session.lines[1].screenshotID, *session.lines[2].screenshotID};
    EXPECT_EQ(chat->loadingScreenshotIDs.get(), ids);
    // The user adds a line while the pictures load.
    showSpoken(*chat, "Another question");
    loadPictures();

    const std::vector<AssistantUtterance> lines = chat->utterances.get();
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t index : {1u, 2u}) {
        ASSERT_TRUE(lines[index].screenshot) << index;
        EXPECT_EQ(lines[index].screenshot->id, session.lines[index].screenshotID);
        EXPECT_FALSE(lines[index].isScreenshotPlaceholder);
    }
    EXPECT_EQ(lines[3].text, "Another question");
    EXPECT_TRUE(chat->loadingScreenshotIDs.get().empty());

    // A conversation that took the place of the opened one meanwhile is left as it is.
    chat->newConversation();
    chat->openSession(session);
    chat->newConversation();
    loadPictures();
    EXPECT_TRUE(chat->utterances.get().empty());
    EXPECT_TRUE(chat->loadingScreenshotIDs.get().empty());
}

}  // namespace
}  // namespace korvane
