#include <gtest/gtest.h>

#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/dictation/translation_language.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

// A producer the test finishes by hand, keeping what the run handed it.
struct ScriptedProducer {
    GenerationProducer producer() {
        return [this](GenerationContext given, GenerationFinish done) {
            ++starts;
            context = std::move(given);
            finish = std::move(done);
        };
    }
    int starts = 0;
    GenerationContext context;
    GenerationFinish finish;
};

class GenerationRunTest : public testing::AssistantCoordinatorFixture {
protected:
    GenerationRequest request(AssistantMode mode, Uuid token) {
        return GenerationRequest{
            .mode = mode,
            .token = token,
            .producer = producer.producer(),
            .question = [] { return std::optional<std::string>("What is the plan?"); },
        };
    }
    // Finishes the producer and lets the run publish.
    void finishWith(Result<std::string> outcome) {
        producer.finish(std::move(outcome));
        mainQueue.runPending();
    }

    ScriptedProducer producer;
};

TEST_F(GenerationRunTest, TheTextBecomesOneSavedAnswerAndTheModeGoesIdle) {
    const auto chat = make(Kind::chat);
    const AssistantConversation shown = showSpoken(*chat, "What is the plan?");
    chat->statusMessage.set("Something earlier");

    ASSERT_TRUE(chat->startGeneration(request(AssistantMode::chat, shown.token)));
    EXPECT_EQ(producer.starts, 1);
    EXPECT_EQ(chat->answering.get(), std::set{AssistantMode::chat});
    EXPECT_EQ(chat->answeringTokens.get().at(AssistantMode::chat), shown.token);
    EXPECT_FALSE(chat->answeringThreads.get().contains(AssistantMode::chat));
    EXPECT_EQ(chat->liveProgress.get().at(AssistantMode::chat), AssistantLiveProgress{});
    EXPECT_FALSE(chat->statusMessage.get().has_value());
    EXPECT_TRUE(chat->isGenerating());
    EXPECT_TRUE(chat->isAnsweringCurrentConversation());

    EXPECT_FALSE(chat->startGeneration(request(AssistantMode::chat, shown.token)))
        << "a busy mode refuses a second run";
    EXPECT_EQ(producer.starts, 1);

    producer.finish(std::string("The plan is to ship."));
    EXPECT_TRUE(chat->answers.get().empty()) << "the text is published on the main queue";
    mainQueue.runPending();

    ASSERT_EQ(chat->answers.get().size(), 1u);
    const AssistantAnswer& answer = chat->answers.get()[0];
    EXPECT_EQ(answer.text, "The plan is to ship.");
    EXPECT_EQ(answer.model, "Engine of chat");
    EXPECT_EQ(answer.date, mainQueue.now());
    EXPECT_EQ(answer.question, "What is the plan?");
    EXPECT_FALSE(answer.threadID || answer.origin || answer.meetingOutput || answer.isEdited());
    EXPECT_FALSE(chat->statusMessage.get().has_value());

    ASSERT_TRUE(chat->activeSessionID.get().has_value());
    const auto saved = sessions->session(*chat->activeSessionID.get());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->answers.size(), 1u);
    EXPECT_EQ(saved->answers[0].answerID, answer.id);

    EXPECT_TRUE(chat->answering.get().empty());
    EXPECT_TRUE(chat->answeringTokens.get().empty());
    EXPECT_TRUE(chat->liveProgress.get().empty());
    EXPECT_FALSE(chat->isGenerating());

    producer.finish(std::string("Again"));
    mainQueue.runPending();
    EXPECT_EQ(chat->answers.get().size(), 1u) << "a second finish is ignored";
}

TEST_F(GenerationRunTest, TheAnswerGoesToTheConversationOfItsTokenWhereverItLives) {
    const auto panel = make(Kind::panel);
    // A meeting conversation kept beside the live one, as a switch of mode leaves it.
    AssistantConversation meeting;
    meeting.utterances.push_back(
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Welcome", mainQueue.now()));
    panel->store(meeting, AssistantWorkspace::shown(AssistantMode::meetingNotes));
    showSpoken(*panel, "What is the plan?");

    ASSERT_TRUE(panel->startGeneration(request(AssistantMode::meetingNotes, meeting.token)));
    EXPECT_FALSE(panel->isAnsweringElsewhere()) << "another mode is busy, not this one";
    EXPECT_FALSE(panel->isGenerating());
    finishWith(std::string("Notes"));

    EXPECT_TRUE(panel->answers.get().empty()) << "not the conversation on screen";
    const AssistantConversation stashed =
        panel->conversation(AssistantWorkspace::shown(AssistantMode::meetingNotes));
    ASSERT_EQ(stashed.answers.size(), 1u);
    EXPECT_EQ(stashed.answers[0].model, "Engine of meetingNotes");
    ASSERT_TRUE(stashed.sessionID.has_value());
    EXPECT_TRUE(sessions->session(*stashed.sessionID).has_value());
}

TEST_F(GenerationRunTest, FailuresShowTheEngineTextOnlyForAConversationThatStillExists) {
    struct Case {
        const char* name;
        bool conversationGone;
        Error error;
        std::optional<std::string> shown;
    };
    const Error engine{"polish.timedOut", "The LLM server didn't respond in time."};
    const std::vector<Case> cases = {
        {"engine error", false, engine, engine.message},
        {"engine error, conversation deleted", true, engine, std::nullopt},
        {"conversation gone while writing", false, staleConversationError(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chat = make(Kind::chat);
        const AssistantConversation shown = showSpoken(*chat, "What is the plan?");
        ASSERT_TRUE(chat->startGeneration(request(AssistantMode::chat, shown.token)));
        producer.context.showStatus("Writing part 1 of 2…");
        if (c.conversationGone)
            chat->showConversation(AssistantConversation{});
        finishWith(fail(c.error));

        EXPECT_EQ(chat->statusMessage.get(), c.shown);
        EXPECT_TRUE(chat->answers.get().empty());
        EXPECT_TRUE(chat->answering.get().empty());
        EXPECT_TRUE(chat->liveProgress.get().empty());
    }
}

TEST_F(GenerationRunTest, StopDropsTheTextAndTakesAwayOnlyTheRunsOwnStatus) {
    for (const bool otherStatusLater : {false, true}) {
        SCOPED_TRACE(otherStatusLater ? "another status shown since" : "own status shown");
        const auto chat = make(Kind::chat);
        const AssistantConversation shown = showSpoken(*chat, "What is the plan?");
        ASSERT_TRUE(chat->startGeneration(request(AssistantMode::chat, shown.token)));
        producer.context.showStatus("Writing part 1 of 2…");
        EXPECT_EQ(chat->statusMessage.get(), "Writing part 1 of 2…");
        if (otherStatusLater)
            chat->statusMessage.set("Preparing speech recognition…");

        chat->stopGenerating();
        EXPECT_TRUE(producer.context.cancellation.cancelled());
        EXPECT_TRUE(chat->isGenerating()) << "the run itself ends, a turn later";
        // The text that was on its way arrives after the stop.
        producer.finish(std::string("Late text"));
        mainQueue.runPending();

        EXPECT_TRUE(chat->answers.get().empty());
        EXPECT_FALSE(chat->isGenerating());
        EXPECT_TRUE(chat->answering.get().empty());
        EXPECT_EQ(chat->statusMessage.get(),
                  otherStatusLater ? std::optional<std::string>("Preparing speech recognition…")
                                   : std::nullopt);
        producer.context.showStatus("Writing part 2 of 2…");
        EXPECT_NE(chat->statusMessage.get(), "Writing part 2 of 2…")
            << "an ended run shows nothing more";
    }
}

TEST_F(GenerationRunTest, AStopFreesTheModeEvenWhenTheProducerNeverAnswers) {
    const auto chat = make(Kind::chat);
    const AssistantConversation shown = showSpoken(*chat, "What is the plan?");
    ASSERT_TRUE(chat->startGeneration(request(AssistantMode::chat, shown.token)));
    chat->stopGenerating();
    mainQueue.runPending();
    EXPECT_FALSE(chat->isGenerating());

    ScriptedProducer next;
    GenerationRequest again = request(AssistantMode::chat, shown.token);
    again.producer = next.producer();
    EXPECT_TRUE(chat->startGeneration(std::move(again)));
    EXPECT_EQ(next.starts, 1);
}

TEST_F(GenerationRunTest, AWriteUpShowsItsNoticeAnnouncesItselfAndAsksForATitle) {
    const auto meetings = make(Kind::meetings);
    settings.assistantLanguage.set("de");
    const AssistantConversation shown = showSpoken(*meetings, "What is the plan?");
    std::vector<AssistantCoordinator::MeetingWriteUp> announced;
    const Subscription listening = meetings->meetingWrittenUp.subscribe(
        [&](const auto& event) { announced.push_back(*event); });
    std::optional<AssistantWorkspace> afterStoreIn;
    std::optional<Uuid> sessionAtAfterStore;

    GenerationRequest writeUp = request(AssistantMode::meetingNotes, shown.token);
    writeUp.notice = "This meeting is longer than one run can cover.";
    writeUp.meetingOutput = AssistantMeetingOutput::minutes;
    writeUp.afterStore = [&](const AssistantWorkspace& place) {
        afterStoreIn = place;
        sessionAtAfterStore = meetings->conversation(place).sessionID;
    };
    ASSERT_TRUE(meetings->startGeneration(std::move(writeUp)));
    finishWith(std::string("Minutes of the meeting"));

    EXPECT_EQ(meetings->statusMessage.get(), "This meeting is longer than one run can cover.");
    ASSERT_EQ(meetings->answers.get().size(), 1u);
    EXPECT_EQ(meetings->answers.get()[0].meetingOutput, AssistantMeetingOutput::minutes);
    const std::optional<Uuid> sessionID = meetings->activeSessionID.get();
    ASSERT_TRUE(sessionID.has_value());
    EXPECT_EQ(afterStoreIn, AssistantWorkspace::shown(AssistantMode::meetingNotes));
    EXPECT_EQ(sessionAtAfterStore, sessionID) << "called after the save";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0],
              (AssistantCoordinator::MeetingWriteUp{*sessionID, AssistantMeetingOutput::minutes}));

    ASSERT_EQ(titlingJobs.size(), 1u);
    const SessionTitlingJob& job = titlingJobs[0];
    EXPECT_EQ(job.sessionID, *sessionID);
    EXPECT_EQ(job.excerpt, "Them: What is the plan?");
    EXPECT_EQ(job.record.id, *sessionID);
    EXPECT_EQ(job.languageName,
              TranslationLanguage{assistantLanguageFor(settings, AssistantMode::meetingNotes)}
                  .promptName());
    EXPECT_EQ(meetings->summarizingSessions.get(), std::set{*sessionID});
    meetings->titleSessionIfNeeded(sessionID);
    EXPECT_EQ(titlingJobs.size(), 1u) << "one job per session at a time";
    finishTitling[0]();
    EXPECT_TRUE(meetings->summarizingSessions.get().empty());
}

TEST_F(GenerationRunTest, AFollowUpInANotesThreadIsNotesButAnnouncesNothing) {
    const auto meetings = make(Kind::meetings);
    AssistantConversation shown = showSpoken(*meetings, "What is the plan?");
    AssistantAnswer notes;
    notes.text = "Notes";
    notes.date = mainQueue.now();
    notes.meetingOutput = AssistantMeetingOutput::notes;
    shown.answers.push_back(notes);
    meetings->showConversation(shown);
    int announced = 0;
    const Subscription listening =
        meetings->meetingWrittenUp.subscribe([&](const auto&) { ++announced; });

    GenerationRequest followUp = request(AssistantMode::meetingNotes, shown.token);
    followUp.threadID = notes.id;
    followUp.origin = AssistantAnswer::FollowUp{"Who owns the budget?"};
    followUp.question = {};
    ASSERT_TRUE(meetings->startGeneration(std::move(followUp)));
    EXPECT_EQ(meetings->answeringThreads.get().at(AssistantMode::meetingNotes), notes.id);
    EXPECT_FALSE(meetings->activeMeetingSessionID().has_value()) << "a follow-up, not a write-up";
    finishWith(std::string("Dana owns it."));

    ASSERT_EQ(meetings->answers.get().size(), 2u);
    const AssistantAnswer& reply = meetings->answers.get()[1];
    EXPECT_EQ(reply.threadID, notes.id);
    EXPECT_EQ(reply.meetingOutput, AssistantMeetingOutput::notes);
    EXPECT_FALSE(reply.question.has_value());
    EXPECT_EQ(announced, 0);
}

TEST_F(GenerationRunTest, NotesWithHistoryOffAreAnnouncedButNotTitled) {
    settings.assistantSessionHistoryEnabled.set(false);
    const auto meetings = make(Kind::meetings);
    const AssistantConversation shown = showSpoken(*meetings, "What is the plan?");
    std::vector<AssistantCoordinator::MeetingWriteUp> announced;
    const Subscription listening = meetings->meetingWrittenUp.subscribe(
        [&](const auto& event) { announced.push_back(*event); });
    GenerationRequest writeUp = request(AssistantMode::meetingNotes, shown.token);
    writeUp.meetingOutput = AssistantMeetingOutput::notes;
    ASSERT_TRUE(meetings->startGeneration(std::move(writeUp)));
    finishWith(std::string("Notes"));

    const std::optional<Uuid> sessionID = meetings->activeSessionID.get();
    ASSERT_TRUE(sessionID.has_value()) << "the save gives an id though it stores nothing";
    EXPECT_FALSE(sessions->session(*sessionID).has_value());
    EXPECT_TRUE(titlingJobs.empty());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].sessionID, *sessionID);
}

TEST_F(GenerationRunTest, AnAutomaticAnswerAskedForDuringARunStartsOnceWhenAllowed) {
    struct Case {
        const char* name;
        bool autoAnswer;
        bool capturing;
        int started;
    };
    for (const Case& c : {Case{"on, capturing", true, true, 1}, Case{"off", false, true, 0},
                          Case{"not capturing", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        settings.assistantAutoAnswer.set(c.autoAnswer);
        const auto panel = make(Kind::panel);
        if (c.capturing)
            panel->captureModes.set({AssistantMode::liveAnswers});
        AssistantConversation shown = showSpoken(*panel, "What is the plan?");
        ASSERT_TRUE(panel->startGeneration(request(AssistantMode::liveAnswers, shown.token)));
        shown = panel->currentConversation();
        shown.pendingAutoAnswer = true;
        panel->store(shown, AssistantWorkspace::shown(AssistantMode::liveAnswers));
        finishWith(std::string("Answer"));

        EXPECT_FALSE(panel->currentConversation().pendingAutoAnswer);
        EXPECT_EQ(panel->automaticAnswersStartedForTest(), static_cast<std::size_t>(c.started));
    }
}

}  // namespace
}  // namespace korvane
