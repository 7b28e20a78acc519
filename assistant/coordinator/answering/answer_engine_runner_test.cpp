#include <gtest/gtest.h>

#include "assistant/coordinator/answering/answer_run.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/log_capture.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using EventKind = EngineActivityEvent::Kind;

class AnswerEngineRunnerTest : public testing::AssistantCoordinatorFixture {
protected:
    // A remote model for the chat slot, with the window it has stored.
    RemoteModel chooseRemote(std::optional<std::int64_t> window) {
        RemoteModel model;
        model.id = Uuid::random();
        model.name = "Team Llama";
        model.contextWindow = window;
        saveRemoteModel(settings, model);
        settings.assistantChatEngineID.set("remote:" + model.id.toString());
        return model;
    }
    std::optional<std::int64_t> storedWindow(const RemoteModel& model) {
        return remoteModel(settings, model.id)->contextWindow;
    }

    testing::LogCapture log{"AssistantCoordinator"};
};

TEST_F(AnswerEngineRunnerTest, ARejectedRemoteModelHasItsWindowCorrectedAndStored) {
    const auto chat = make(Kind::chat);
    const struct {
        std::optional<std::int64_t> stored;
        std::optional<std::int64_t> reported;
        std::optional<std::int64_t> window;  // none: nothing corrected
        std::optional<std::int64_t> budget;
    } cases[] = {
        {std::nullopt, 8000, 8000, 4624},
        {std::nullopt, std::nullopt, 4096, 1111},
        {3000, std::nullopt, 1500, 400},
        {1024, std::nullopt, std::nullopt, std::nullopt},  // already the smallest
        {8000, 8000, std::nullopt, std::nullopt},          // already what was reported
        {2048, std::nullopt, 1024, 400},
        {16000, 900, 900, 400},  // a window below 1024 is stored as reported
    };
    for (const auto& example : cases) {
        log.clear();
        const RemoteModel model = chooseRemote(example.stored);
        EXPECT_EQ(chat->correctContextWindow(example.reported, AssistantMode::chat),
                  example.budget);
        if (example.window) {
            EXPECT_EQ(storedWindow(model), example.window);
            EXPECT_EQ(log.messages(),
                      std::vector<std::string>{"Team Llama rejected the prompt; context window "
                                               "corrected to " +
                                               std::to_string(*example.window)});
            EXPECT_EQ(log.lines().at(0).level, LogLevel::Error);
        } else {
            EXPECT_EQ(storedWindow(model), example.stored);
            EXPECT_TRUE(log.lines().empty());
        }
    }
    // Written to the store at once, with the last correction in it.
    const auto stored = settingsHarness.stored("remoteModels");
    ASSERT_TRUE(stored);
    EXPECT_NE(testing::textOfDataForTest(*stored).find("\"contextWindow\":900"), std::string::npos);
}

TEST_F(AnswerEngineRunnerTest, TheBuiltInEngineAndAGoneModelAreNotCorrected) {
    const auto chat = make(Kind::chat);
    settings.assistantChatEngineID.set("builtin");
    EXPECT_EQ(chat->correctContextWindow(8000, AssistantMode::chat), std::nullopt);
    settings.assistantChatEngineID.set("remote:" + Uuid::random().toString());
    EXPECT_EQ(chat->correctContextWindow(8000, AssistantMode::chat), std::nullopt);
    // The slot of the mode is read, not another one's.
    const RemoteModel model = chooseRemote(std::nullopt);
    settings.assistantChatEngineID.set("builtin");
    settings.assistantEngineID.set("remote:" + model.id.toString());
    EXPECT_EQ(chat->correctContextWindow(8000, AssistantMode::chat), std::nullopt);
    EXPECT_EQ(chat->correctContextWindow(8000, AssistantMode::liveAnswers), 4624);
    EXPECT_EQ(settings.remoteModels.get().size(), 1u);
}

TEST_F(AnswerEngineRunnerTest, ProgressFollowsEachKindOfEventWhileTheConversationExists) {
    const auto chat = make(Kind::chat);
    const Uuid token = chat->currentConversation().token;
    const auto progress = [&] { return chat->liveProgress.get().at(AssistantMode::chat); };

    chat->updateLiveProgress({EventKind::retry, "Retrying (1/3)"}, AssistantMode::chat, token);
    EXPECT_EQ(progress(), (AssistantLiveProgress{std::nullopt, "", "Retrying (1/3)"}));
    chat->updateLiveProgress({EventKind::text, "Hel"}, AssistantMode::chat, token);
    EXPECT_EQ(progress(), (AssistantLiveProgress{std::nullopt, "Hel", std::nullopt}));
    chat->updateLiveProgress({EventKind::retry, "Retrying (2/3)"}, AssistantMode::chat, token);
    chat->updateLiveProgress({EventKind::activity, "Reading notes.md"}, AssistantMode::chat, token);
    EXPECT_EQ(progress(), (AssistantLiveProgress{"Reading notes.md", "Hel", std::nullopt}))
        << "an activity clears a shown retry notice and keeps the text";
    chat->updateLiveProgress({EventKind::other, ""}, AssistantMode::chat, token);
    EXPECT_EQ(progress(), (AssistantLiveProgress{"Reading notes.md", "Hel", std::nullopt}));
    chat->updateLiveProgress({EventKind::retry, "Retrying (3/3)"}, AssistantMode::chat, token);
    chat->updateLiveProgress({EventKind::retryCleared, ""}, AssistantMode::chat, token);
    EXPECT_EQ(progress(), (AssistantLiveProgress{"Reading notes.md", "Hel", std::nullopt}))
        << "the tool answering again ends the retry notice and keeps the rest";

    // A conversation that is gone shows nothing.
    chat->updateLiveProgress({EventKind::text, "late"}, AssistantMode::chat, Uuid::random());
    EXPECT_EQ(progress().text, "Hel");
}

TEST_F(AnswerEngineRunnerTest, AnAgentSessionIsKeptInTheConversationThatAsked) {
    const auto chat = make(Kind::chat);
    const Uuid token = chat->currentConversation().token;
    chat->storeAgentSession("agent-1", "opus5_5|medium||ab12", token);
    EXPECT_EQ(chat->currentConversation().agentSession, "agent-1");
    EXPECT_EQ(chat->currentConversation().agentSessionKey, "opus5_5|medium||ab12");

    chat->storeAgentSession("agent-2", "other", Uuid::random());
    EXPECT_EQ(chat->currentConversation().agentSession, "agent-1");
}

}  // namespace
}  // namespace korvane
