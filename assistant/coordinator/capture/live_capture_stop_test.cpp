#include <gtest/gtest.h>

#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/testing/capture_fixture.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using CalendarMatchOutcome = CalendarMatch::Outcome;

constexpr AssistantMode kMeetingNotes = AssistantMode::meetingNotes;
constexpr AssistantMode kLiveAnswers = AssistantMode::liveAnswers;

class CaptureStopTest : public testing::CaptureFixture {
protected:
    CaptureStopTest() {
        // The transcribers work on the speech worker, so a teardown ends only once run() drains
        // it: between the two the test sees the stop waiting for its audio.
        makeTranscriber = [this](const std::string& languageCode, const Logger& log) {
            return std::make_shared<AssistantTranscriber>(
                languageCode, log, AssistantTranscriberEnvironment{*assets, speechWorker});
        };
        makeEngine = [](std::string_view, Duration) {
            return std::make_shared<testing::ScriptedPolishEngine>(
                testing::ScriptedPolishEngine::answering("Written up"));
        };
    }

    // A coordinator whose current mode captures over the audio sims.
    std::unique_ptr<AssistantCoordinator> capturing(Kind kind) {
        auto coordinator = makeCapturing(kind);
        coordinator->startCapture();
        run();
        EXPECT_TRUE(coordinator->captureModes.get().contains(coordinator->mode.get()));
        return coordinator;
    }
    // The write-ups of the meeting conversation so far, in order: "notes" or "other".
    static std::vector<std::string> writeUpsAsked(const AssistantCoordinator& coordinator) {
        std::vector<std::string> asked;
        for (const AssistantAnswer& answer :
             coordinator.conversation(AssistantWorkspace::shown(kMeetingNotes)).answers) {
            if (answer.meetingOutput)
                asked.push_back(*answer.meetingOutput == AssistantMeetingOutput::notes ? "notes"
                                                                                       : "other");
        }
        return asked;
    }
    static bool audioDown(const AssistantCoordinator& coordinator) {
        const auto pipeline = coordinator.audioPipelineForTest();
        return !pipeline.micTranscriber && !pipeline.systemTranscriber && !pipeline.micStream &&
               !pipeline.systemStream && !pipeline.tapArmTask && !pipeline.captureLanguage;
    }
    static AssistantSessionRecord savedMeeting(WallTime start, std::size_t lines) {
        AssistantSessionRecord saved = record("2026-05-01T09:00:00Z", lines, 0);
        saved.startedAt = start;
        saved.mode = kMeetingNotes;
        return saved;
    }
    CalendarEvent standUp() const {
        CalendarEvent event;
        event.seriesID = "series-1";
        event.title = "Stand-up";
        event.start = mainQueue.now() - 5min;
        event.end = mainQueue.now() + 25min;
        event.attendees = std::vector<CalendarPerson>{CalendarPerson{.name = "Ada"}};
        return event;
    }
};

TEST_F(CaptureStopTest, StoppingAModeThatDoesNotCaptureDoesNothing) {
    const auto panel = capturing(Kind::panel);
    panel->addFinalLine("Hello there", Speaker::them);
    const std::uint64_t revision = sessions->revision();
    panel->stopCapture(kMeetingNotes);
    run();
    EXPECT_EQ(panel->captureModes.get(), std::set{kLiveAnswers});
    EXPECT_FALSE(audioDown(*panel));
    EXPECT_EQ(sessions->revision(), revision) << "nothing saved";
    stop(*panel);
}

TEST_F(CaptureStopTest, TheAudioStaysUpUntilTheLastModeStops) {
    settings.assistantLanguage.set("en");
    settings.assistantMeetingLanguage.set("en");
    const auto panel = capturing(Kind::panel);
    panel->mode.set(kMeetingNotes);
    panel->startCapture();
    run();
    ASSERT_EQ(panel->captureModes.get(), (std::set{kLiveAnswers, kMeetingNotes}));

    panel->stopCapture(kLiveAnswers);
    run();
    EXPECT_EQ(panel->captureModes.get(), std::set{kMeetingNotes});
    EXPECT_FALSE(panel->captureStartedAt.get().contains(kLiveAnswers));
    EXPECT_EQ(panel->audioPipelineForTest().captureLanguage, "en");
    EXPECT_TRUE(audio.inputEngine()->isRunning());

    panel->stopCapture(kMeetingNotes);
    EXPECT_TRUE(panel->captureModes.get().empty());
    EXPECT_TRUE(panel->captureStartedAt.get().empty());
    EXPECT_FALSE(panel->audioPipelineForTest().captureLanguage)
        << "the language goes with the last mode, before the teardown has run";
    run();
    EXPECT_TRUE(audioDown(*panel));
    EXPECT_FALSE(audio.inputEngine()->isRunning());
}

TEST_F(CaptureStopTest, TheStoppedConversationIsSavedTitledAndOwesNoAutomaticAnswer) {
    const auto panel = capturing(Kind::panel);
    const std::string said(130, 'a');
    panel->addFinalLine(said, Speaker::them);
    AssistantConversation shown = panel->currentConversation();
    shown.pendingAutoAnswer = true;
    panel->store(shown, AssistantWorkspace::shown(kLiveAnswers));

    panel->stopCapture(kLiveAnswers);
    EXPECT_FALSE(panel->currentConversation().pendingAutoAnswer);
    ASSERT_TRUE(shown.sessionID);
    ASSERT_TRUE(sessions->session(*shown.sessionID));
    ASSERT_EQ(titlingJobs.size(), 1u);
    EXPECT_EQ(titlingJobs[0].sessionID, *shown.sessionID);
    run();
    EXPECT_TRUE(writeUpsAsked(*panel).empty()) << "live answers are never written up";
}

TEST_F(CaptureStopTest, AMeetingIsWrittenUpOnceItsAudioIsDownWhenItHasLinesNoWriteUpCovers) {
    struct Case {
        const char* name;
        std::optional<AssistantMeetingOutput> output;  // none: the settings' default, notes
        bool covered = false;
        bool answering = false;
        bool restarted = false;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases = {
        {"new lines, default output", std::nullopt, false, false, false, {"notes"}},
        {"new lines, minutes", AssistantMeetingOutput::minutes, false, false, false, {"other"}},
        {"every line covered", std::nullopt, true, false, false, {}},
        {"a run in meeting notes", std::nullopt, false, true, false, {}},
        {"started again meanwhile", std::nullopt, false, false, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto meetings = capturing(Kind::meetings);
        meetings->addFinalLine("First point", Speaker::them);
        AssistantConversation shown = meetings->currentConversation();
        if (test.output) {
            AssistantMeetingSetup setup = defaultMeetingSetup(settings);
            setup.output = *test.output;
            shown.meetingSetup = setup;
        }
        if (test.covered)
            shown.notesUtteranceCount = 1;
        meetings->store(shown, AssistantWorkspace::shown(kMeetingNotes));
        if (test.answering) {
            ASSERT_TRUE(meetings->startGeneration(GenerationRequest{
                .mode = kMeetingNotes, .token = shown.token, .producer = [](auto, auto) {}}));
        }

        meetings->stopCapture(kMeetingNotes);
        if (test.restarted)
            meetings->startCapture();
        mainQueue.runPending();
        EXPECT_TRUE(writeUpsAsked(*meetings).empty()) << "not before the audio is down";
        EXPECT_EQ(meetings->answering.get().contains(kMeetingNotes), test.answering);
        EXPECT_TRUE(meetings->audioPipelineForTest().micTranscriber) << "the teardown waits";
        run();
        EXPECT_EQ(writeUpsAsked(*meetings), test.asked);
        meetings->stopGenerating();
        stop(*meetings);
    }
}

TEST_F(CaptureStopTest, OnlyTheRecordedMeetingIsWrittenUpNeverOneOpenedDuringTheTeardown) {
    const auto meetings = capturing(Kind::meetings);
    meetings->addFinalLine("First point", Speaker::them);
    const AssistantSessionRecord older = savedMeeting(mainQueue.now() - 48h, 3);
    ASSERT_TRUE(sessions->upsert(older));

    meetings->stopCapture(kMeetingNotes);
    mainQueue.runPending();
    ASSERT_TRUE(meetings->audioPipelineForTest().micTranscriber) << "the teardown waits";
    meetings->openSession(older);
    run();
    EXPECT_EQ(meetings->activeSessionID.get(), older.id);
    EXPECT_TRUE(writeUpsAsked(*meetings).empty()) << "the opened meeting was not asked for";
}

TEST_F(CaptureStopTest, AParkedCaptureComesBackAfterTheSessionShownInItsPlaceIsSaved) {
    const auto panel = capturing(Kind::panel);
    panel->addFinalLine("Live talk", Speaker::them);
    const AssistantConversation live = panel->currentConversation();
    const AssistantSessionSetup liveSetup{.role = "Seller"};
    panel->sessionSetup.set(liveSetup);
    AssistantSessionRecord earlier = record("2026-05-01T09:00:00Z", 2, 1);
    earlier.scenario = AssistantScenario::interview;
    ASSERT_TRUE(sessions->upsert(earlier));
    panel->openSession(earlier);
    ASSERT_EQ(panel->parkedCaptureModes.get(), std::set{kLiveAnswers});
    // The opened session gets a new line of its own, unsaved so far.
    AssistantConversation opened = panel->currentConversation();
    opened.utterances.push_back(
        AssistantUtterance::spoken(Speaker::you, "A note", mainQueue.now()));
    panel->store(opened, AssistantWorkspace::shown(kLiveAnswers));

    panel->stopCapture(kLiveAnswers);
    EXPECT_EQ(sessions->session(earlier.id)->lines.size(), 3u) << "the opened session was saved";
    EXPECT_EQ(panel->currentConversation().token, live.token);
    EXPECT_EQ(panel->activeSessionID.get(), live.sessionID);
    EXPECT_EQ(panel->sessionSetup.get(), liveSetup);
    EXPECT_TRUE(panel->parkedCaptureModes.get().empty());
    EXPECT_FALSE(panel->heldSessionIDs().contains(earlier.id));
    run();
    EXPECT_TRUE(audioDown(*panel));
}

TEST_F(CaptureStopTest, AnAnswerStillWrittenForTheSessionShownInPlaceOfACaptureIsKept) {
    const auto panel = capturing(Kind::panel);
    panel->addFinalLine("Live talk", Speaker::them);
    const AssistantSessionRecord earlier = record("2026-05-01T09:00:00Z", 2, 1);
    ASSERT_TRUE(sessions->upsert(earlier));
    panel->openSession(earlier);
    GenerationFinish finish;
    ASSERT_TRUE(panel->startGeneration(GenerationRequest{
        .mode = kLiveAnswers,
        .token = panel->currentConversation().token,
        .producer = [&](GenerationContext, GenerationFinish done) { finish = std::move(done); },
    }));

    panel->stopCapture(kLiveAnswers);
    finish(std::string("The follow-up"));
    run();
    const auto saved = sessions->session(earlier.id);
    ASSERT_EQ(saved->answers.size(), 2u);
    EXPECT_EQ(saved->answers.back().text, "The follow-up");
    EXPECT_TRUE(panel->answers.get().empty()) << "the capture shown again got nothing";
}

TEST_F(CaptureStopTest, AFinishedMeetingRecordingIsMatchedToTheCalendarWhenAsked) {
    struct Case {
        const char* name;
        Kind kind = Kind::meetings;
        CalendarMatchOutcome::Kind outcome = CalendarMatchOutcome::Kind::attach;
        bool attachOnStop = true;
        bool hasEvent = false;
        bool asked = true;
        bool attached = false;
        bool suggested = false;
    };
    const std::vector<Case> cases = {
        {"attach", Kind::meetings, CalendarMatchOutcome::Kind::attach, true, false, true, true,
         false},
        {"suggest", Kind::meetings, CalendarMatchOutcome::Kind::suggest, true, false, true, false,
         true},
        {"nothing fits", Kind::meetings, CalendarMatchOutcome::Kind::none, true, false, true, false,
         false},
        {"already has an event", Kind::meetings, CalendarMatchOutcome::Kind::attach, true, true,
         false, false, false},
        {"not on stop", Kind::meetings, CalendarMatchOutcome::Kind::attach, false, false, false,
         false, false},
        {"live answers", Kind::panel, CalendarMatchOutcome::Kind::attach, true, false, false, false,
         false},
    };
    settings.calendarEnabled.set(true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        settings.calendarAttachOnStop.set(test.attachOnStop);
        calendar.matchRequests.clear();
        calendar.matchOutcome = test.outcome == CalendarMatchOutcome::Kind::none
                                    ? CalendarMatchOutcome::none()
                                : test.outcome == CalendarMatchOutcome::Kind::attach
                                    ? CalendarMatchOutcome::attach(standUp())
                                    : CalendarMatchOutcome::suggest(standUp());
        const auto coordinator = capturing(test.kind);
        const AssistantMode recording = coordinator->mode.get();
        if (test.hasEvent)
            coordinator->attachCalendarEvent(standUp(), CalendarBinding::manual);
        coordinator->addFinalLine("First point", Speaker::them);
        mainQueue.advanceBy(10min);
        coordinator->addFinalLine("Last point", Speaker::you);
        const AssistantConversation recorded = coordinator->currentConversation();

        coordinator->stopCapture(recording);
        ASSERT_EQ(calendar.matchRequests.size(), test.asked ? 1u : 0u);
        if (test.asked) {
            EXPECT_EQ(calendar.matchRequests[0],
                      std::pair(*recorded.sessionStartedAt, mainQueue.now()));
        }
        const auto saved = sessions->session(*recorded.sessionID);
        ASSERT_TRUE(saved);
        if (test.attached) {
            ASSERT_TRUE(coordinator->calendarEvent.get());
            EXPECT_EQ(coordinator->calendarEvent.get()->binding, CalendarBinding::matched);
            EXPECT_EQ(saved->calendarEvent, coordinator->calendarEvent.get());
            EXPECT_TRUE(!coordinator->meetingSetup.get() ||
                        coordinator->meetingSetup.get()->guests.empty())
                << "a matched event brings no guests";
        } else if (!test.hasEvent) {
            EXPECT_FALSE(coordinator->calendarEvent.get());
            EXPECT_FALSE(saved->calendarEvent);
        }
        EXPECT_EQ(saved->suggestedCalendarEvent.has_value(), test.suggested);
        if (test.suggested) {
            EXPECT_EQ(saved->suggestedCalendarEvent->binding, CalendarBinding::matched);
        }
        run();
        stop(*coordinator);
    }
}

}  // namespace
}  // namespace korvane
