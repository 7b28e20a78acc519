#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/session_titling.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/translation_language.h"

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

class SessionTitlingTest : public GenerationRunTest {
protected:
    static AssistantSessionRecord said(std::vector<AssistantSessionLine> lines,
                                       std::optional<AssistantMode> mode, int answers = 0) {
        AssistantSessionRecord record{.id = Uuid::random()};
        record.lines = std::move(lines);
        record.mode = mode;
        for (int i = 0; i < answers; ++i)
            record.answers.push_back({.text = "answer", .model = "m"});
        return record;
    }
    static AssistantSessionLine line(AssistantSessionLine::Kind kind, std::string text) {
        return {kind, std::move(text), WallTime{}, std::nullopt};
    }
};

TEST_F(SessionTitlingTest, TheExcerptNamesTheSidesSkipsPicturesAndStopsAtTheLimit) {
    using enum AssistantSessionLine::Kind;
    const AssistantSessionRecord record =
        said({line(you, "Hello"), line(screenshot, ""), line(them, ""), line(them, "Hi there"),
              line(you, "Bye")},
             AssistantMode::liveAnswers);
    EXPECT_EQ(labellingExcerpt(record, 3000), "You: Hello\nThem: Hi there\nYou: Bye");
    // "You: Hello" counts 11 with its break: the line that reaches the limit is the last one.
    EXPECT_EQ(labellingExcerpt(record, 11), "You: Hello");
    EXPECT_EQ(labellingExcerpt(record, 12), "You: Hello\nThem: Hi there");
    EXPECT_EQ(labellingExcerpt(said({line(screenshot, "")}, std::nullopt), 3000), "");
}

TEST_F(SessionTitlingTest, WorthTitlingNeedsAnAnswerOrEnoughSaidOutsideChat) {
    const std::string eighty(80, 'a');
    const std::string hundredTwenty(120, 'a');
    struct Case {
        const char* name;
        std::optional<AssistantMode> mode;
        std::string excerpt;
        int answers;
        bool worth;
    };
    const std::vector<Case> cases = {
        {"empty excerpt with an answer", AssistantMode::chat, "", 1, false},
        {"short chat without answers", AssistantMode::chat, eighty, 0, false},
        {"short chat with an answer", AssistantMode::chat, eighty, 1, true},
        {"long chat without answers", AssistantMode::chat, hundredTwenty, 0, false},
        {"long meeting without answers", AssistantMode::meetingNotes, hundredTwenty, 0, true},
        {"long session without a mode", std::nullopt, hundredTwenty, 0, true},
        {"short meeting without answers", AssistantMode::meetingNotes, eighty, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isWorthTitling(said({}, c.mode, c.answers), c.excerpt), c.worth);
    }
}

TEST_F(SessionTitlingTest, OnlyUntitledStoredSessionsAreTitledWithTheirModesLabels) {
    const auto chat = make(Kind::chat);
    using enum AssistantSessionLine::Kind;
    AssistantSessionRecord titled = said({line(you, "Hello")}, AssistantMode::chat, 1);
    titled.title = "Named by the user";
    AssistantSessionRecord labelled = said({line(you, "Hello")}, AssistantMode::chat, 1);
    labelled.labels = std::vector<std::string>{"Standup"};
    AssistantSessionRecord plain = said({line(you, "Hello")}, AssistantMode::chat, 1);
    for (AssistantSessionRecord* record : {&titled, &labelled, &plain}) {
        record->startedAt = record->endedAt = mainQueue.now();
        ASSERT_TRUE(sessions->upsert(*record));
    }

    chat->titleSessionIfNeeded(std::nullopt);
    chat->titleSessionIfNeeded(Uuid::random());
    chat->titleSessionIfNeeded(titled.id);
    EXPECT_TRUE(titlingJobs.empty()) << "no id, no record, a user's title";

    chat->titleSessionIfNeeded(plain.id);
    chat->titleSessionIfNeeded(labelled.id);
    ASSERT_EQ(titlingJobs.size(), 2u);
    EXPECT_EQ(titlingJobs[0].candidateLabels, std::vector<std::string>{"Standup"});
    EXPECT_TRUE(titlingJobs[1].candidateLabels.empty()) << "a session with labels gets none";
}

TEST_F(SessionTitlingTest, WithoutATitlingJobNothingIsMarked) {
    AssistantCoordinatorEnvironment untitled = environment();
    untitled.titleSession = {};
    AssistantCoordinator chat(Kind::chat, std::move(untitled));
    AssistantSessionRecord record =
        said({line(AssistantSessionLine::Kind::you, "Hello")}, AssistantMode::chat, 1);
    record.startedAt = record.endedAt = mainQueue.now();
    ASSERT_TRUE(sessions->upsert(record));
    chat.titleSessionIfNeeded(record.id);
    EXPECT_TRUE(chat.summarizingSessions.get().empty());
}

}  // namespace
}  // namespace korvane
