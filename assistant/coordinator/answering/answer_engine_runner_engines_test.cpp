// Answer runs over the real engines: the OpenAI-compatible engine against an HTTP server on
// loopback, the on-device engine over llama.cpp with a generated model, and a streaming engine on
// virtual time.

#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "assistant/claude/claude_code_config.h"
#include "assistant/coordinator/answering/answer_run.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/prompts/answer_prompts.h"
#include "assistant/services/prompt_digest.h"
#include "assistant/testing/answer_engines.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/testing/scripted_streaming_engine.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using EventKind = EngineActivityEvent::Kind;
using std::chrono::milliseconds;

using LoopbackRemoteModelReply = testing::LoopbackRemoteModel::Reply;
using testing::choiceReply;

class AnswerRunFixture : public testing::AssistantCoordinatorFixture {
protected:
    AnswerRunFixture() {
        for (int index = 0; index < 240; ++index) {
            transcript.push_back(AssistantUtterance::spoken(
                index % 2 ? AssistantUtteranceSpeaker::them : AssistantUtteranceSpeaker::you,
                "Line " + std::to_string(index) +
                    " of the quarterly planning discussion, with "
                    "enough words in it to cost a few dozen tokens each time it is sent along.",
                mainQueue.now()));
        }
    }

    // A run of the chat over the transcript with `budget`.
    AssistantCoordinator::AnswerRun chatRun(std::int64_t budget) {
        AssistantCoordinator::AnswerRun run;
        run.mode = AssistantMode::chat;
        run.engineID = settings.assistantChatEngineID.get();
        run.replyLanguage = "English";
        run.budget = budget;
        run.token = chat->currentConversation().token;
        run.utterances = transcript;
        return run;
    }

    std::unique_ptr<AssistantCoordinator> chat = make(Kind::chat);
    std::vector<AssistantUtterance> transcript;
};

// ---- The OpenAI-compatible engine on loopback.

class RemoteAnswerRunTest : public AnswerRunFixture {
protected:
    RemoteAnswerRunTest() {
        settings.assistantChatEngineID.set(remote.engineID());
        makeEngine = remote.engineMaker();
        chat = make(Kind::chat);
    }

    void script(std::deque<LoopbackRemoteModelReply> scripted) {
        remote.script(std::move(scripted));
    }

    // Runs the answer and waits (on real time, the server being real) for its result.
    Result<StreamedReply> answer(AssistantCoordinator::AnswerRun run) {
        std::optional<Result<StreamedReply>> result;
        chat->runAnswer(std::move(run), [&](Result<StreamedReply> reply) { result = reply; });
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            if (mainQueue.runPending() == 0)
                std::this_thread::sleep_for(milliseconds(2));
        }
        EXPECT_TRUE(result) << "the run ended";
        return result ? *result : Result<StreamedReply>(fail(Error{"test", "no answer"}));
    }

    std::string userMessage(std::size_t request) { return remote.userMessage(request); }
    std::size_t requestCount() { return remote.requestCount(); }

    testing::LoopbackRemoteModel remote{settings, mainQueue};
    const RemoteModel& model = remote.model;
    testing::LogCapture log;
};

TEST_F(RemoteAnswerRunTest, ARejectedPromptIsRetriedOnceSmallerAndTheWindowIsStored) {
    script({{400, R"({"error":{"message":"This model's maximum context length is 8000 tokens"}})"},
            {200, choiceReply("Here is the plan.")}});
    const auto reply = answer(chatRun(20000));
    ASSERT_TRUE(reply) << reply.error().message;
    EXPECT_EQ(reply->text, "Here is the plan.");
    EXPECT_EQ(reply->sessionID, std::nullopt);
    ASSERT_EQ(requestCount(), 2u);
    EXPECT_LT(userMessage(1).size(), userMessage(0).size()) << "the retry sends less";
    EXPECT_NE(userMessage(1).find("Line 239 of"), std::string::npos) << "the newest lines stay";
    EXPECT_EQ(remoteModel(settings, model.id)->contextWindow, 8000);
    EXPECT_EQ(remote.timeouts().at(0), std::chrono::seconds(90));

    std::vector<std::string> answerLines, coordinatorLines;
    for (const auto& line : log.lines()) {
        if (line.category == "Assistant")
            answerLines.push_back(line.message);
        if (line.category == "AssistantCoordinator")
            coordinatorLines.push_back(line.message);
    }
    ASSERT_EQ(answerLines.size(), 2u);
    EXPECT_EQ(answerLines[0], "Assistant answer failed (qwen, " + contextOverflowError(8000).code +
                                  "): <private>")
        << "the engine's message is private: it may quote a server's or a tool's output";
    EXPECT_TRUE(answerLines[1].starts_with("Assistant answer via qwen in "));
    EXPECT_TRUE(answerLines[1].ends_with(" (17 chars)"));
    EXPECT_EQ(coordinatorLines, std::vector<std::string>{
                                    "qwen rejected the prompt; context window corrected to 8000"});
}

TEST_F(RemoteAnswerRunTest, ASecondRejectionEndsTheRunWithItsError) {
    script({{400, "prompt is too long"}});
    const auto reply = answer(chatRun(20000));
    ASSERT_FALSE(reply);
    EXPECT_EQ(polishEngineErrorCase(reply.error()), PolishEngineError::contextOverflow);
    EXPECT_EQ(requestCount(), 2u);
    EXPECT_EQ(remoteModel(settings, model.id)->contextWindow, 4096);
}

TEST_F(RemoteAnswerRunTest, OtherFailuresEndTheRunAtOnceWithTheirErrors) {
    const struct {
        LoopbackRemoteModelReply reply;
        Error expected;
    } cases[] = {
        {{401, R"({"error":"invalid api key"})"},
         polishEngineError(PolishEngineError::unauthorized)},
        {{404, R"({"error":"model not found"})"},
         polishEngineError(PolishEngineError::modelNotAvailable)},
        {{500, "Internal Server Error", "text/plain"}, httpStatusError(500)},
        {{200, R"({"choices":[]})"}, polishEngineError(PolishEngineError::emptyResponse)},
        // Streamed although one whole reply was asked for: refused whole, never read in part.
        {{200,
          "data: {\"choices\":[{\"delta\":{\"content\":\"Part\"}}]}\n\n"
          "data: {\"choices\":[{\"delta\":{\"content\":\"ial\"}}]}\n\n",
          "text/event-stream"},
         polishEngineError(PolishEngineError::streamedReply)},
    };
    for (const auto& example : cases) {
        script({example.reply});
        const std::size_t before = requestCount();
        log.clear();
        const auto reply = answer(chatRun(20000));
        ASSERT_FALSE(reply) << example.expected.message;
        EXPECT_EQ(reply.error(), example.expected);
        EXPECT_EQ(requestCount(), before + 1) << "no retry";
        EXPECT_EQ(log.messages(), std::vector<std::string>{"Assistant answer failed (qwen, " +
                                                           example.expected.code +
                                                           "): <private>"});
    }
    EXPECT_EQ(remoteModel(settings, model.id)->contextWindow, std::nullopt);
}

TEST_F(RemoteAnswerRunTest, AReplyHungPastTheTimeLimitEndsAsTimedOut) {
    remote.shortenTimeout = true;
    script({{0, ""}});
    const auto reply = answer(chatRun(20000));
    ASSERT_FALSE(reply);
    EXPECT_EQ(reply.error(), polishEngineError(PolishEngineError::timedOut));
    EXPECT_EQ(remote.timeouts(), std::vector<std::chrono::milliseconds>{std::chrono::seconds(90)});
}

TEST_F(RemoteAnswerRunTest, TheApiKeyReachesOnlyTheAuthorizationHeader) {
    const std::string key = "sk-test-4f9a1c2b7d";
    ASSERT_TRUE(remote.secrets.write(kRemoteModelKeyService, model.id.toString(), key));
    const auto reply = answer(chatRun(20000));
    ASSERT_TRUE(reply);
    EXPECT_EQ(remote.authorizations(), std::vector<std::string>{"Bearer " + key});
    for (const auto& line : log.lines())
        EXPECT_EQ(line.message.find(key), std::string::npos) << line.message;
    EXPECT_EQ(userMessage(0).find(key), std::string::npos);
}

// ---- The on-device engine over llama.cpp.

class LocalAnswerRunTest : public AnswerRunFixture {
protected:
    LocalAnswerRunTest() {
        settings.assistantChatEngineID.set("builtin");
        makeEngine = tiny.engineMaker(mainQueue);
        chat = make(Kind::chat);
    }

    Result<StreamedReply> answer(AssistantCoordinator::AnswerRun run) {
        std::optional<Result<StreamedReply>> result;
        chat->runAnswer(std::move(run), [&](Result<StreamedReply> reply) { result = reply; });
        while (!result && (tiny.queue.runAll() + mainQueue.runPending()) > 0) {
        }
        EXPECT_TRUE(result) << "the run ended";
        return result ? *result : Result<StreamedReply>(fail(Error{"test", "no answer"}));
    }

    testing::TinyLocalModel tiny;
    LlamaPolishEngine& local = tiny.engine;
    testing::LogCapture log{"Assistant"};
};

TEST_F(LocalAnswerRunTest, AnAnswerRunsEndToEndOnTheModel) {
    transcript.resize(3);
    const auto reply = answer(chatRun(5000));
    ASSERT_TRUE(reply) << reply.error().message;
    EXPECT_EQ(reply->text, "OK");
    EXPECT_EQ(local.loadCountForTest(), 1);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.messages()[0].ends_with(" (2 chars)"));
}

TEST_F(LocalAnswerRunTest, APromptOverTheModelsBudgetIsRefusedUnaskedAndRetriedSmaller) {
    // The whole transcript is over 6144 tokens, and so is half the budget: refused twice, the
    // model never asked.
    const auto refused = answer(chatRun(30000));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), contextOverflowError(std::nullopt));
    EXPECT_EQ(local.loadCountForTest(), 0);
    EXPECT_EQ(log.messages().size(), 2u) << "one failure line per attempt";

    // A budget over the model's whose half fits: refused unasked, then the retry reaches the
    // model (whatever the tiny model makes of so long a prompt).
    log.clear();
    const auto retried = answer(chatRun(7000));
    EXPECT_TRUE(retried ||
                polishEngineErrorCase(retried.error()) != PolishEngineError::contextOverflow);
    EXPECT_EQ(local.loadCountForTest(), 1);
    EXPECT_EQ(log.messages().size(), 2u);
}

// ---- A streaming engine on virtual time.

class StreamingAnswerRunTest : public AnswerRunFixture {
protected:
    StreamingAnswerRunTest() {
        makeEngine = [this](std::string_view, Duration timeout) {
            timeoutsAsked.push_back(timeout);
            engine = std::make_shared<testing::ScriptedStreamingEngine>(mainQueue, script);
            return engine;
        };
        chat = make(Kind::chat);
        panel = make(Kind::panel);
    }

    // Starts the run; its result arrives as virtual time passes.
    using Outcome = std::shared_ptr<std::optional<Result<StreamedReply>>>;
    Outcome start(AssistantCoordinator& coordinator, AssistantCoordinator::AnswerRun run) {
        auto result = std::make_shared<std::optional<Result<StreamedReply>>>();
        coordinator.runAnswer(std::move(run),
                              [result](Result<StreamedReply> reply) { *result = reply; });
        return result;
    }

    testing::ScriptedStreamingEngine::Script script;
    std::shared_ptr<testing::ScriptedStreamingEngine> engine;
    std::vector<Duration> timeoutsAsked;
    std::unique_ptr<AssistantCoordinator> panel;
};

TEST_F(StreamingAnswerRunTest, ProgressIsPacedAndTheSessionIsKeptForThePromptsKey) {
    script.events = {{milliseconds(10), {EventKind::text, "He"}},
                     {milliseconds(50), {EventKind::text, "Hell"}},  // dropped: 40 ms later
                     {milliseconds(70), {EventKind::retry, "Retrying"}},
                     {milliseconds(120), {EventKind::text, "Hello"}},
                     {milliseconds(130), {EventKind::activity, "Reading notes.md"}}};
    script.replyAt = milliseconds(400);
    script.reply = StreamedReply{"Hello there.", "agent-2"};
    const std::string key = ClaudeCodeConfig{}.sessionKey() + "|" +
                            promptDigest(chatPrompt("English", false, AssistantSessionSetup{}));
    auto run = chatRun(20000);
    run.sessionKey = key;
    auto result = start(*chat, run);
    std::vector<AssistantLiveProgress> shown;
    const auto watching = chat->liveProgress.subscribe(
        [&](const auto& progress) { shown.push_back(progress.at(AssistantMode::chat)); });
    mainQueue.advanceBy(milliseconds(400));
    ASSERT_TRUE(*result && **result);
    EXPECT_EQ(shown,
              (std::vector<AssistantLiveProgress>{{std::nullopt, "He", std::nullopt},
                                                  {std::nullopt, "He", "Retrying"},
                                                  {std::nullopt, "Hello", std::nullopt},
                                                  {"Reading notes.md", "Hello", std::nullopt}}));
    EXPECT_EQ(timeoutsAsked, std::vector<Duration>{std::chrono::seconds(90)});
    EXPECT_EQ(engine->calls.at(0).resume, std::nullopt);
    EXPECT_EQ(chat->currentConversation().agentSession, "agent-2");
    EXPECT_EQ(chat->currentConversation().agentSessionKey, key);
}

TEST_F(StreamingAnswerRunTest, AResumedTurnSendsOnlyWhatIsNewWithTheScreenshotNote) {
    script.reply = StreamedReply{"Solved.", "agent-3"};
    auto run = chatRun(20000);
    run.mode = AssistantMode::liveAnswers;
    run.token = panel->currentConversation().token;
    run.resume = "agent-2";
    run.utterancesSinceMark = {transcript.back()};
    run.images = {EngineImage{"png-bytes", "image/png"}};
    auto result = start(*panel, run);
    mainQueue.advanceBy(milliseconds(1));
    ASSERT_TRUE(*result && **result);
    const auto& call = engine->calls.at(0);
    EXPECT_EQ(call.resume, "agent-2");
    EXPECT_EQ(call.imageCount, 1u);
    EXPECT_TRUE(call.messages.user.starts_with(
        "A screenshot of the user's screen is attached to this message. If it shows a task, "
        "exercise, or coding problem"));
    EXPECT_TRUE(call.messages.user.ends_with("\n\nThem: " + transcript.back().text));
    EXPECT_EQ(panel->currentConversation().agentSession, "agent-3");

    // In meeting notes the resumed turn has no note; nothing new means no resumption at all.
    const auto meetings = make(Kind::meetings);
    run.mode = AssistantMode::meetingNotes;
    run.token = meetings->currentConversation().token;
    result = start(*meetings, run);
    mainQueue.advanceBy(milliseconds(1));
    EXPECT_EQ(engine->calls.at(0).messages.user, "Them: " + transcript.back().text);
    run.utterancesSinceMark.clear();
    script.reply = StreamedReply{"Notes.", "agent-4"};
    result = start(*meetings, run);
    mainQueue.advanceBy(milliseconds(1));
    EXPECT_EQ(engine->calls.at(0).resume, std::nullopt);
    EXPECT_NE(engine->calls.at(0).messages.user.find("] You: Line 0 of"), std::string::npos)
        << "the whole transcript, with times";
    EXPECT_EQ(meetings->currentConversation().agentSession, "agent-4")
        << "the fresh session replaces the stored one";
}

TEST_F(StreamingAnswerRunTest, APickOrAnInstructionKeepsNoSession) {
    script.reply = StreamedReply{"Rewritten.", "agent-9"};
    auto run = chatRun(20000);
    run.instruction = "Make it shorter.";
    run.earlierAnswer = "A long answer.";
    auto result = start(*chat, run);
    mainQueue.advanceBy(milliseconds(1));
    ASSERT_TRUE(*result && **result);
    // A rewrite in the chat is asked with the request form of the live-answers prompt.
    EXPECT_EQ(engine->calls.at(0).messages.system,
              liveAnswerPrompt("English", false, AssistantSessionSetup{}, "A long answer.",
                               "Make it shorter.", std::monostate{}));
    EXPECT_EQ(chat->currentConversation().agentSession, std::nullopt);
}

TEST_F(StreamingAnswerRunTest, ARunWhoseCoordinatorIsGoneStillEndsButTouchesNothing) {
    script.events = {{milliseconds(10), {EventKind::text, "He"}}};
    script.replyAt = milliseconds(100);
    script.reply = StreamedReply{"Hello.", "agent-4"};
    auto result = start(*chat, chatRun(20000));
    chat.reset();
    mainQueue.advanceBy(milliseconds(100));
    ASSERT_TRUE(*result && **result);
    EXPECT_EQ((**result)->text, "Hello.");
}

}  // namespace
}  // namespace korvane
