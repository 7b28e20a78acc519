#include "assistant/coordinator/session_titling.h"

#include <gtest/gtest.h>

#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/session_jobs_environment.h"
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
         "Session titling failed: " + polishEngineError(PolishEngineError::unauthorized).message},
        {"reply without a title",
         ScriptedPolishEngine::answering(std::string(81, 'x')),
         false,
         {},
         std::nullopt,
         std::nullopt,
         "Session titling failed: " + polishEngineError(PolishEngineError::emptyResponse).message},
        {"the model was removed",
         ScriptedPolishEngine::answering(reply),
         true,
         {},
         std::nullopt,
         std::nullopt,
         "Session titling failed: " + polishEngineError(PolishEngineError::notConfigured).message},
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

class SessionLabelsTest : public testing::AssistantCoordinatorFixture {};

TEST_F(SessionLabelsTest, ToggledLabelsAreTidiedComparedWithoutCaseAndAtMostThree) {
    const auto meetings = make(Kind::meetings);
    showSpoken(*meetings, "Hello", {}, true);
    const Uuid id = *meetings->activeSessionID.get();
    using Labels = std::vector<std::string>;
    const struct {
        const char* label;
        Labels shown;
    } steps[] = {
        {"  Budget   review ", {"Budget review"}},
        {"BUDGET REVIEW", {}},  // the same label in another case is removed
        {"Finance", {"Finance"}},
        {"Hiring", {"Finance", "Hiring"}},
        {"Cloud", {"Finance", "Hiring", "Cloud"}},
        {"Roadmap", {"Finance", "Hiring", "Cloud"}},     // a fourth changes nothing
        {"\x01\x02\t", {"Finance", "Hiring", "Cloud"}},  // only control characters
        {"hiring", {"Finance", "Cloud"}},
    };
    for (const auto& step : steps) {
        meetings->toggleSessionLabel(step.label);
        EXPECT_EQ(meetings->sessionLabels.get(), step.shown) << step.label;
        const auto record = sessions->session(id);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->labels.value_or(Labels{}), step.shown) << step.label;
    }
}

TEST_F(SessionLabelsTest, LabelsOfAnUnsavedConversationReachTheStoreWithItsFirstSave) {
    const auto meetings = make(Kind::meetings);
    meetings->toggleSessionLabel("Customer call");
    EXPECT_EQ(meetings->sessionLabels.get(), std::vector<std::string>{"Customer call"});
    showSpoken(*meetings, "Hello", {}, true);
    const auto record = sessions->session(*meetings->activeSessionID.get());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->labels, std::vector<std::string>{"Customer call"});
}

TEST_F(SessionLabelsTest, ReloadingTakesTheStoredLabelsOnlyWhenTheyDiffer) {
    const auto meetings = make(Kind::meetings);
    meetings->reloadSessionLabels();  // no saved session: nothing
    showSpoken(*meetings, "Hello", {}, true);
    meetings->toggleSessionLabel("Finance");
    int published = 0;
    const Subscription watch =
        meetings->sessionLabels.subscribe([&](const std::vector<std::string>&) { ++published; });

    meetings->reloadSessionLabels();
    EXPECT_EQ(published, 0) << "the same labels are not assigned again";

    sessions->setLabels({"Finance", "Hiring"}, *meetings->activeSessionID.get());
    meetings->reloadSessionLabels();
    EXPECT_EQ(meetings->sessionLabels.get(), (std::vector<std::string>{"Finance", "Hiring"}));
    EXPECT_EQ(published, 1);
}

}  // namespace
}  // namespace korvane
