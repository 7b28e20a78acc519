#include "assistant/coordinator/labelling/session_titling.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/session_jobs_environment.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "core/testing/log_capture.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using testing::EngineCall;
using testing::ScriptedPolishEngine;

// Said text long enough to make a meeting worth a title.
constexpr const char* kSaid =
    "We went through the budget for the next quarter line by line, agreed to move the hiring of "
    "two engineers to March and to review the cloud costs again in two weeks.";

class SessionTitlingJobTest : public testing::AssistantCoordinatorFixture {
protected:
    // A meetings coordinator whose titling job is the real one over the scripted engine.
    std::unique_ptr<AssistantCoordinator> makeTitling() {
        AssistantCoordinatorEnvironment env = environment();
        env.titleSession = [this](const SessionTitlingJob& job, std::function<void()> finished) {
            runSessionTitling(jobs, *sessions, job, std::move(finished));
        };
        return std::make_unique<AssistantCoordinator>(Kind::meetings, env);
    }

    void settle() {
        while (mainQueue.runPending() > 0) {
        }
    }

    AssistantService service{settings, mainQueue};
    ScriptedPolishEngine::Script script = ScriptedPolishEngine::answering("Title: Budget review");
    std::shared_ptr<testing::QueuedScriptedEngine> engine =
        std::make_shared<testing::QueuedScriptedEngine>(
            [this](const EngineCall& call) { return script(call); }, mainQueue);
    std::vector<std::string> madeEngines;
    bool engineGone = false;  // the chosen model was removed
    const SessionJobsEnvironment jobs{
        .settings = settings,
        .service = service,
        .makeEngine =
            [this](std::string_view engineID, Duration) {
                madeEngines.emplace_back(engineID);
                return engineGone ? nullptr : std::static_pointer_cast<TextPolishEngine>(engine);
            },
    };
    testing::LogCapture log{"AssistantCoordinator"};
};

TEST_F(SessionTitlingJobTest, TheReplyIsStoredOrTheFailureLoggedAndTheSessionAlwaysReleased) {
    const std::string reply =
        "Title: Budget review\nSummary: The quarter's budget was agreed.\nSeries: weekly SYNC";
    const struct {
        const char* name;
        ScriptedPolishEngine::Script script;
        bool engineGone;
        std::vector<std::string> labels;  // the session's own
        std::optional<std::string> title;
        std::optional<std::string> suggestedLabel;
        std::optional<std::string> logLine;
    } cases[] = {
        {"titled, series suggested",
         ScriptedPolishEngine::answering(reply),
         false,
         {},
         "Budget review",
         "Weekly sync",
         std::nullopt},
        {"labelled already: no suggestion",
         ScriptedPolishEngine::answering(reply),
         false,
         {"Finance"},
         "Budget review",
         std::nullopt,
         std::nullopt},
        {"engine fails",
         ScriptedPolishEngine::failing(polishEngineError(PolishEngineError::unauthorized)),
         false,
         {},
         std::nullopt,
         std::nullopt,
         "Session titling failed (" + polishEngineError(PolishEngineError::unauthorized).code +
             "): <private>"},
        {"reply without a title",
         ScriptedPolishEngine::answering(std::string(81, 'x')),
         false,
         {},
         std::nullopt,
         std::nullopt,
         "Session titling failed (" + polishEngineError(PolishEngineError::emptyResponse).code +
             "): <private>"},
        {"the model was removed",
         ScriptedPolishEngine::answering(reply),
         true,
         {},
         std::nullopt,
         std::nullopt,
         "Session titling failed (" + polishEngineError(PolishEngineError::notConfigured).code +
             "): <private>"},
    };
    // A series another meeting was filed under.
    const auto earlier = make(Kind::meetings);
    showSpoken(*earlier, "Earlier meeting", {}, true);
    sessions->setLabels({"Weekly sync"}, *earlier->activeSessionID.get());

    for (const auto& example : cases) {
        script = example.script;
        engineGone = example.engineGone;
        log.clear();
        madeEngines.clear();
        const auto meetings = makeTitling();
        showSpoken(*meetings, kSaid, {}, true);
        const Uuid id = *meetings->activeSessionID.get();
        if (!example.labels.empty())
            sessions->setLabels(example.labels, id);

        meetings->titleSessionIfNeeded(id);
        // Released at once when there is no engine to wait for.
        EXPECT_EQ(meetings->summarizingSessions.get().contains(id), !example.engineGone)
            << example.name;
        settle();

        EXPECT_FALSE(meetings->summarizingSessions.get().contains(id)) << example.name;
        EXPECT_EQ(madeEngines, std::vector<std::string>{settings.assistantMeetingEngineID.get()})
            << "the engine of the session's mode";
        const auto record = sessions->session(id);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->generatedTitle, example.title) << example.name;
        EXPECT_EQ(record->suggestedLabel, example.suggestedLabel) << example.name;
        if (example.title) {
            EXPECT_EQ(record->summary, "The quarter's budget was agreed.");
        }
        EXPECT_EQ(log.messages(), example.logLine ? std::vector<std::string>{*example.logLine}
                                                  : std::vector<std::string>{})
            << example.name;
    }
}

TEST_F(SessionTitlingJobTest, ASessionDeletedWhileItIsTitledStaysDeleted) {
    const auto meetings = makeTitling();
    showSpoken(*meetings, kSaid, {}, true);
    const Uuid id = *meetings->activeSessionID.get();
    meetings->titleSessionIfNeeded(id);
    sessions->deleteSession(id);
    settle();
    EXPECT_FALSE(sessions->session(id).has_value());
    EXPECT_TRUE(meetings->summarizingSessions.get().empty());
}

class SessionTitlingTest : public testing::AssistantCoordinatorFixture {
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

}  // namespace
}  // namespace korvane
