#include <gtest/gtest.h>

#include <thread>

#include "assistant/claude/claude_code_config.h"
#include "assistant/coordinator/answering/answer_request.h"
#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/prompt_digest.h"
#include "assistant/testing/answer_engines.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/testing/scripted_streaming_engine.h"
#include "settings/app_settings.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using AssistantCoordinatorAnswerRequest = AssistantCoordinator::AnswerRequest;
using ScriptedEngine = testing::ScriptedStreamingEngine;
using std::chrono::milliseconds;

constexpr const char* kNothingSaid = "Nothing has been said yet.";

AssistantScreenshot screenshot(std::string requestData, AssistantScreenshot::Source source =
                                                            AssistantScreenshot::Source::screen) {
    return AssistantScreenshot{
        .id = Uuid::random(), .requestData = std::move(requestData), .source = source};
}

// The scripted engine without its streaming side: one whole reply, as the remote and on-device
// engines answer.
class OneShotEngine final : public TextPolishEngine {
public:
    explicit OneShotEngine(std::shared_ptr<ScriptedEngine> inner) : inner_(std::move(inner)) {}
    void polish(std::string text, Done done) override {
        inner_->polish(std::move(text), std::move(done));
    }
    void translate(std::string text, std::string language, Done done) override {
        inner_->translate(std::move(text), std::move(language), std::move(done));
    }
    void correct(std::string text, Done done) override {
        inner_->correct(std::move(text), std::move(done));
    }
    void complete(ChatMessages messages, Done done) override {
        inner_->complete(std::move(messages), std::move(done));
    }
    void complete(ChatMessages messages, std::vector<EngineImage> images, Done done) override {
        inner_->complete(std::move(messages), std::move(images), std::move(done));
    }

private:
    std::shared_ptr<ScriptedEngine> inner_;
};

// Answers on virtual time from an engine that replies `script` after 10 ms, streamed when
// `streaming` is set.
class QuestionAnsweringTest : public testing::AssistantCoordinatorFixture {
protected:
    QuestionAnsweringTest() {
        script.replyAt = milliseconds(10);
        script.reply = StreamedReply{"The answer.", "agent-1"};
        makeEngine = [this](std::string_view, Duration) -> std::shared_ptr<TextPolishEngine> {
            auto engine = std::make_shared<ScriptedEngine>(mainQueue, script);
            engines.push_back(engine);
            if (streaming)
                return engine;
            return std::make_shared<OneShotEngine>(engine);
        };
    }

    // What the engines were asked, in order.
    std::vector<ScriptedEngine::Call> calls() const {
        std::vector<ScriptedEngine::Call> all;
        for (const auto& engine : engines)
            all.insert(all.end(), engine->calls.begin(), engine->calls.end());
        return all;
    }
    // Lets the engine reply and the run publish.
    void settle() { mainQueue.advanceBy(script.replyAt); }

    void addLine(AssistantCoordinator& coordinator, AssistantUtteranceSpeaker speaker,
                 std::string text) {
        std::vector<AssistantUtterance> lines = coordinator.utterances.get();
        lines.push_back(AssistantUtterance::spoken(speaker, std::move(text), mainQueue.now()));
        coordinator.utterances.set(std::move(lines));
    }
    void useRemoteEngine() {
        const std::string id = "remote:" + Uuid::random().toString();
        settings.assistantEngineID.set(id);
        settings.assistantChatEngineID.set(id);
    }

    ScriptedEngine::Script script;
    bool streaming = false;
    std::vector<std::shared_ptr<ScriptedEngine>> engines;
};

// A failed answer is announced once as its run ends, with the engine's error, each time it fails.
TEST_F(QuestionAnsweringTest, AFailedAnswerIsAnnouncedWithItsError) {
    makeEngine = nullptr;
    const auto chat = make(Kind::chat);
    std::vector<Error> failures;
    const Subscription watch =
        chat->answerFailed.subscribe([&](const std::optional<Error>& failure) {
            if (failure)
                failures.push_back(*failure);
        });
    const Error notConfigured = polishEngineError(PolishEngineError::notConfigured);
    for (std::size_t asked = 1; asked <= 2; ++asked) {
        EXPECT_EQ(chat->ask("What changed?", {}), AskOutcome::accepted);
        settle();
        ASSERT_EQ(failures.size(), asked);
        EXPECT_EQ(failures.back(), notConfigured);
        EXPECT_EQ(chat->statusMessage.get(), notConfigured.message);
        EXPECT_TRUE(chat->answering.get().empty());
    }
}

TEST_F(QuestionAnsweringTest, TheAskBarSendsBusyOrIgnoresItsDraft) {
    const auto chat = make(Kind::chat);
    const auto panel = make(Kind::panel);
    EXPECT_EQ(chat->ask(" \n\t ", {}), AskOutcome::ignored);
    EXPECT_EQ(panel->ask("What is new?", {}), AskOutcome::ignored) << "only the chat serves it";
    EXPECT_TRUE(chat->utterances.get().empty());
    EXPECT_TRUE(panel->utterances.get().empty());

    // Pictures without text: each joins the conversation, then the question about them.
    const std::vector shots{screenshot("jpeg-1"), screenshot("jpeg-2")};
    EXPECT_EQ(chat->ask("  ", shots), AskOutcome::accepted);
    EXPECT_EQ(chat->ask("And this?", {}), AskOutcome::busy);
    const std::vector<AssistantUtterance> lines = chat->utterances.get();
    ASSERT_EQ(lines.size(), 3u) << "nothing was added while busy";
    for (std::size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(lines[index].screenshot, shots[index]);
        EXPECT_EQ(lines[index].speaker, AssistantUtteranceSpeaker::you);
        EXPECT_TRUE(lines[index].text.empty());
    }
    EXPECT_EQ(lines[2].text, "What's in these images?");
    EXPECT_EQ(lines[2].speaker, AssistantUtteranceSpeaker::you);
    EXPECT_EQ(chat->answering.get(), std::set{AssistantMode::chat});

    settle();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].imageCount, 2u);
    ASSERT_EQ(chat->answers.get().size(), 1u);
    EXPECT_EQ(chat->answers.get()[0].question, "What's in these images?");
    EXPECT_TRUE(chat->answering.get().empty());

    EXPECT_EQ(chat->ask("", {screenshot("jpeg-3")}), AskOutcome::accepted);
    EXPECT_EQ(chat->utterances.get().back().text, "What's in this image?");
    settle();
    EXPECT_EQ(chat->answers.get().back().question, "What's in this image?");

    // A saved session holds the pictures, the questions and the answers.
    const auto saved = sessions->session(*chat->activeSessionID.get());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->lines.size(), 5u);
    EXPECT_EQ(saved->answers.size(), 2u);
}

TEST_F(QuestionAnsweringTest, BlankRequestsAndNothingSaidStartNoRun) {
    const auto panel = make(Kind::panel);
    panel->answer();  // the answer command, with nothing said
    EXPECT_EQ(panel->statusMessage.get(), kNothingSaid);
    panel->statusMessage.set(std::nullopt);
    panel->askFollowUp("   ", std::nullopt);
    panel->askAboutLine(
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, " \n", mainQueue.now()));
    panel->answer(" ", {});
    EXPECT_TRUE(panel->answering.get().empty());
    EXPECT_TRUE(panel->utterances.get().empty());
    EXPECT_EQ(panel->statusMessage.get(), std::nullopt);
    EXPECT_TRUE(calls().empty());

    // A typed question is said first, so it runs in an empty conversation.
    panel->answer("  How long is the trip?  ", {});
    ASSERT_EQ(panel->utterances.get().size(), 1u);
    EXPECT_EQ(panel->utterances.get()[0].text, "How long is the trip?");
    EXPECT_EQ(panel->utterances.get()[0].speaker, AssistantUtteranceSpeaker::you);
    EXPECT_EQ(panel->answeringTokens.get().at(AssistantMode::liveAnswers),
              panel->currentConversation().token);
    ASSERT_TRUE(panel->activeSessionID.get().has_value()) << "saved before it is answered";
    panel->answer("Dropped while the mode answers", {});
    EXPECT_EQ(panel->utterances.get().size(), 1u);
    settle();
    ASSERT_EQ(panel->answers.get().size(), 1u);
    EXPECT_EQ(panel->answers.get()[0].question, "How long is the trip?");
    EXPECT_EQ(panel->answers.get()[0].model, "Engine of liveAnswers");
}

TEST_F(QuestionAnsweringTest, FollowUpsAndRewritesAnswerInTheirThreads) {
    const auto chat = make(Kind::chat);
    AssistantAnswer opener;
    opener.text = "The plan has three steps.";
    const Uuid thread = Uuid::random();
    AssistantAnswer continued;
    continued.text = "Step two is the launch.";
    continued.threadID = thread;
    // Answers without a single line: rewrites and follow-ups of an answer still run.
    AssistantConversation shown = chat->currentConversation();
    shown.answers = {opener, continued};
    chat->showConversation(shown);

    const std::string followUpOfAnswer =
        "Answer the user's follow-up question: \"Why three?\" Relate it to your previous answer "
        "where relevant.";
    const struct {
        const char* name;
        std::function<void()> ask;
        std::optional<std::string> earlier;
        std::string instruction;
        AssistantAnswer::Origin origin;
        std::optional<Uuid> threadID;
    } cases[] = {
        {"follow-up of a thread's first answer", [&] { chat->askFollowUp(" Why three? ", opener); },
         opener.text, followUpOfAnswer, AssistantAnswer::FollowUp{"Why three?"}, opener.id},
        {"follow-up of a later answer", [&] { chat->askFollowUp("Why three?", continued); },
         continued.text, followUpOfAnswer, AssistantAnswer::FollowUp{"Why three?"}, thread},
        {"rewrite", [&] { chat->refine(opener, AssistantRefinement::shorter); }, opener.text,
         std::string(instruction(AssistantRefinement::shorter)), AssistantRefinement::shorter,
         opener.id},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        const std::size_t before = calls().size();
        example.ask();
        settle();
        ASSERT_EQ(calls().size(), before + 1);
        EXPECT_EQ(calls().back().messages.system,
                  liveAnswerPrompt("English", false, AssistantSessionSetup{}, example.earlier,
                                   example.instruction, std::monostate{}));
        const AssistantAnswer& added = chat->answers.get().back();
        EXPECT_EQ(added.origin, example.origin);
        EXPECT_EQ(added.threadID, example.threadID);
        EXPECT_EQ(added.question, std::nullopt);
    }

    // Without an answer to follow, the question is about the conversation, which has nothing.
    chat->askFollowUp("What was decided?", std::nullopt);
    EXPECT_EQ(chat->statusMessage.get(), kNothingSaid);
    addLine(*chat, AssistantUtteranceSpeaker::you, "We decided on Tuesday.");
    chat->askFollowUp("What was decided?", std::nullopt);
    settle();
    EXPECT_EQ(calls().back().messages.system,
              liveAnswerPrompt("English", false, AssistantSessionSetup{}, std::nullopt,
                               "Answer the user's question about the conversation: \"What was "
                               "decided?\"",
                               std::monostate{}));
    EXPECT_EQ(chat->answers.get().back().threadID, std::nullopt);
}

TEST_F(QuestionAnsweringTest, APickedLineOrPictureIsWhatGetsAnswered) {
    useRemoteEngine();
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::you, "  Can you repeat the figure?  ");
    panel->askAboutLine(panel->utterances.get()[0]);
    settle();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(
        calls()[0].messages.system,
        liveAnswerPrompt("English", false, AssistantSessionSetup{}, std::nullopt, std::nullopt,
                         PickedTranscriptLine{"Can you repeat the figure?", true}));
    EXPECT_EQ(panel->answers.get().back().question, "Can you repeat the figure?");

    // A picture picked in the panel: its own data, asked by its source's name.
    for (const auto source :
         {AssistantScreenshot::Source::screen, AssistantScreenshot::Source::imported}) {
        panel->generate(AssistantCoordinatorAnswerRequest{
            .mode = AssistantMode::liveAnswers,
            .picked = PickedScreenshot{},
            .images = std::vector{EngineImage{"jpeg", "image/jpeg"}},
            .question = AssistantScreenshot::label(source),
        });
        settle();
        EXPECT_EQ(calls().back().imageCount, 1u);
        EXPECT_EQ(calls().back().messages.system,
                  liveAnswerPrompt("English", true, AssistantSessionSetup{}, std::nullopt,
                                   std::nullopt, PickedScreenshot{}));
    }
    ASSERT_EQ(panel->answers.get().size(), 3u);
    EXPECT_EQ(panel->answers.get()[1].question, "Screenshot");
    EXPECT_EQ(panel->answers.get()[2].question, "Image");
}

TEST_F(QuestionAnsweringTest, TheOnDeviceEngineGetsNoPictureOfTheConversation) {
    const struct {
        const char* engine;
        std::size_t sent;
    } cases[] = {{"builtin", 0}, {"remote", 1}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.engine);
        if (std::string_view(example.engine) == "builtin")
            settings.assistantEngineID.set("builtin");
        else
            useRemoteEngine();
        const auto panel = make(Kind::panel);
        std::vector<AssistantUtterance> lines{
            AssistantUtterance::picture(screenshot("old"), mainQueue.now()),
            AssistantUtterance::picture(screenshot("new"), mainQueue.now()),
            AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "What does the chart show?",
                                       mainQueue.now())};
        panel->utterances.set(lines);
        const std::size_t before = calls().size();
        panel->answer();
        settle();
        ASSERT_EQ(calls().size(), before + 1);
        EXPECT_EQ(calls().back().imageCount, example.sent);
        // The screenshot rule of the prompt goes only with a picture.
        EXPECT_EQ(calls().back().messages.system,
                  liveAnswerPrompt("English", example.sent > 0, AssistantSessionSetup{},
                                   std::nullopt, std::nullopt, std::monostate{}));
    }
}

TEST_F(QuestionAnsweringTest, AnAnswerForAConversationThatIsGoneIsDropped) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "engine error" : "reply");
        if (failing)
            script.reply = fail(polishEngineError(PolishEngineError::unauthorized));
        const auto panel = make(Kind::panel);
        addLine(*panel, AssistantUtteranceSpeaker::them, "Who is presenting?");
        panel->answer();
        const Uuid asked = panel->currentConversation().token;
        panel->resetConversation();
        settle();
        EXPECT_FALSE(panel->workspace(asked).has_value());
        EXPECT_TRUE(panel->answers.get().empty());
        EXPECT_EQ(panel->statusMessage.get(), std::nullopt);
        EXPECT_TRUE(panel->answering.get().empty());
        EXPECT_TRUE(panel->answeringTokens.get().empty());
    }
}

TEST_F(QuestionAnsweringTest, StopEndsTheRunWithoutAnAnswerOrMessage) {
    streaming = true;
    script.events = {{milliseconds(2), {EngineActivityEvent::Kind::text, "Partial"}}};
    const auto chat = make(Kind::chat);
    ASSERT_EQ(chat->ask("Summarise the thread", {}), AskOutcome::accepted);
    mainQueue.advanceBy(milliseconds(5));
    EXPECT_EQ(chat->liveProgress.get().at(AssistantMode::chat).text, "Partial");
    EXPECT_TRUE(chat->isGenerating());

    chat->stopGenerating();
    mainQueue.runPending();
    EXPECT_TRUE(chat->answering.get().empty());
    EXPECT_TRUE(chat->liveProgress.get().empty());
    EXPECT_FALSE(chat->isGenerating());
    settle();
    EXPECT_TRUE(chat->answers.get().empty()) << "the reply that came after the stop is dropped";
    EXPECT_EQ(chat->statusMessage.get(), std::nullopt);
    EXPECT_EQ(chat->currentConversation().agentSession, std::nullopt);
}

TEST_F(QuestionAnsweringTest, TheAgentSessionGoesOnAfterPlainAnswersOnly) {
    streaming = true;
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "What is the budget?");
    const Uuid firstLine = panel->utterances.get()[0].id;
    const std::string key =
        ClaudeCodeConfig{}.sessionKey() + "|" +
        promptDigest(liveAnswerPrompt("English", false, AssistantSessionSetup{}, std::nullopt,
                                      std::nullopt, std::monostate{}));

    panel->answer();
    settle();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].resume, std::nullopt);
    AssistantConversation shown = panel->currentConversation();
    EXPECT_EQ(shown.agentSession, "agent-1");
    EXPECT_EQ(shown.agentSessionKey, key);
    const AssistantDeliveryMark afterFirst{firstLine, shown.answers.at(0).id};
    EXPECT_EQ(shown.agentDelivery, afterFirst);

    // A rewrite and a picked line start fresh and leave the session and the mark alone.
    script.reply = StreamedReply{"Shorter.", "agent-other"};
    addLine(*panel, AssistantUtteranceSpeaker::them, "And the deadline?");
    panel->refine(shown.answers.at(0), AssistantRefinement::shorter);
    settle();
    panel->askAboutLine(panel->utterances.get()[1]);
    settle();
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[1].resume, std::nullopt);
    EXPECT_EQ(calls()[2].resume, std::nullopt);
    shown = panel->currentConversation();
    EXPECT_EQ(shown.agentSession, "agent-1");
    EXPECT_EQ(shown.agentDelivery, afterFirst);

    // The next plain answer resumes with what is new: the typed exchanges, then the new line.
    script.reply = StreamedReply{"Friday.", "agent-1"};
    panel->answer();
    settle();
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_EQ(calls()[3].resume, "agent-1");
    const std::string resumed = calls()[3].messages.user;
    EXPECT_NE(resumed.find("Shorter."), std::string::npos);
    EXPECT_TRUE(resumed.ends_with("\n\nThem: And the deadline?")) << resumed;
    shown = panel->currentConversation();
    EXPECT_EQ(shown.agentDelivery,
              (AssistantDeliveryMark{panel->utterances.get()[1].id, shown.answers.back().id}));

    // A changed setup changes the prompt, and with it the key: the old session is let go.
    testing::LogCapture log("AssistantCoordinator");
    AssistantSessionSetup setup = panel->sessionSetup.get();
    setup.role = "Product manager";
    panel->sessionSetup.set(setup);
    addLine(*panel, AssistantUtteranceSpeaker::them, "Who signs off?");
    script.reply = StreamedReply{"The board.", "agent-5"};
    panel->answer();
    settle();
    EXPECT_EQ(calls().back().resume, std::nullopt);
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Assistant liveAnswers session abandoned — the engine or its "
                                  "prompt changed"});
    EXPECT_EQ(panel->currentConversation().agentSession, "agent-5");
}

TEST_F(QuestionAnsweringTest, WhatAnotherEngineAnsweredMeanwhileReachesTheResumedSession) {
    streaming = true;
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "What is the budget?");
    panel->answer();
    settle();
    const AssistantDeliveryMark afterAgent = panel->currentConversation().agentDelivery;
    ASSERT_EQ(panel->currentConversation().agentSession, "agent-1");

    // One answer by an engine that keeps no agent session leaves the agent's mark alone...
    streaming = false;
    script.reply = StreamedReply{"Ten thousand.", std::nullopt};
    addLine(*panel, AssistantUtteranceSpeaker::them, "Who approved it?");
    panel->answer();
    settle();
    EXPECT_EQ(panel->currentConversation().agentDelivery, afterAgent);

    // ...so that the agent, resumed, hears the line and the answer it missed.
    streaming = true;
    script.reply = StreamedReply{"Friday.", "agent-1"};
    addLine(*panel, AssistantUtteranceSpeaker::them, "When is it due?");
    panel->answer();
    settle();
    const ScriptedEngine::Call resumed = calls().back();
    EXPECT_EQ(resumed.resume, "agent-1");
    EXPECT_NE(resumed.messages.user.find("Ten thousand."), std::string::npos);
    EXPECT_TRUE(resumed.messages.user.ends_with("Them: Who approved it?\nThem: When is it due?"))
        << resumed.messages.user;
}

TEST_F(QuestionAnsweringTest, QuestionsOfThemAreAnsweredInTheCapturingConversation) {
    settings.assistantAutoAnswer.set(true);
    const auto panel = make(Kind::panel);
    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->addFinalLine("Which budget do we use?", AssistantUtteranceSpeaker::them);
    const Uuid token = panel->currentConversation().token;
    EXPECT_EQ(panel->answeringTokens.get().at(AssistantMode::liveAnswers), token);
    panel->addFinalLine("And who owns it?",
                        AssistantUtteranceSpeaker::them);  // waits for the running answer
    settle();
    settle();
    ASSERT_EQ(panel->answers.get().size(), 2u);
    EXPECT_EQ(panel->answers.get()[0].question, "Which budget do we use?");
    EXPECT_EQ(panel->answers.get()[1].question, "And who owns it?");
    EXPECT_TRUE(panel->answering.get().empty());
    panel->captureModes.set({});
}

// ---- Real engines.

// The chat answered by the OpenAI-compatible engine of a server on loopback.
class RemoteAskTest : public testing::AssistantCoordinatorFixture {
protected:
    RemoteAskTest() {
        settings.assistantChatEngineID.set(remote.engineID());
        makeEngine = remote.engineMaker();
        remote.script({{200, testing::choiceReply("Ship it on Friday.")}});
    }

    // Waits (on real time, the server being real) until the chat is no longer answering.
    void waitForAnswer(AssistantCoordinator& chat) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (chat.answering.get().contains(AssistantMode::chat) &&
               std::chrono::steady_clock::now() < deadline) {
            if (mainQueue.runPending() == 0)
                std::this_thread::sleep_for(milliseconds(2));
        }
        EXPECT_FALSE(chat.answering.get().contains(AssistantMode::chat)) << "the run ended";
    }

    testing::LoopbackRemoteModel remote{settings, mainQueue};
};

TEST_F(RemoteAskTest, ATypedQuestionIsAnsweredByTheServer) {
    const auto chat = make(Kind::chat);
    showSpoken(*chat, "We planned the launch for Friday.");
    ASSERT_EQ(chat->ask("  When do we ship?  ", {}), AskOutcome::accepted);
    const Uuid token = chat->currentConversation().token;
    EXPECT_EQ(chat->answeringTokens.get().at(AssistantMode::chat), token);
    waitForAnswer(*chat);

    ASSERT_EQ(chat->answers.get().size(), 1u);
    const AssistantAnswer& answer = chat->answers.get()[0];
    EXPECT_EQ(answer.text, "Ship it on Friday.");
    EXPECT_EQ(answer.question, "When do we ship?");
    EXPECT_EQ(answer.model, "Engine of chat");
    EXPECT_EQ(chat->currentConversation().token, token);
    EXPECT_TRUE(chat->answeringTokens.get().empty());
    EXPECT_TRUE(chat->liveProgress.get().empty());
    EXPECT_EQ(chat->statusMessage.get(), std::nullopt);

    const auto bodies = remote.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["messages"][0]["content"],
              chatPrompt("English", false, AssistantSessionSetup{}));
    EXPECT_EQ(remote.userMessage(0),
              "You: We planned the launch for Friday.\nYou: When do we ship?");
    const auto saved = sessions->session(*chat->activeSessionID.get());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->answers.size(), 1u);
    EXPECT_EQ(saved->answers[0].text, "Ship it on Friday.");
}

TEST_F(RemoteAskTest, AnEngineErrorIsShownAndLeavesNoAnswer) {
    remote.script({{401, R"({"error":"invalid api key"})"}});
    const auto chat = make(Kind::chat);
    ASSERT_EQ(chat->ask("When do we ship?", {}), AskOutcome::accepted);
    waitForAnswer(*chat);
    EXPECT_TRUE(chat->answers.get().empty());
    EXPECT_EQ(chat->statusMessage.get(),
              polishEngineError(PolishEngineError::unauthorized).message);
    EXPECT_EQ(chat->utterances.get().size(), 1u) << "the question stays";
}

// The chat answered by the on-device engine over llama.cpp with a generated model.
class LocalAskTest : public testing::AssistantCoordinatorFixture {
protected:
    LocalAskTest() {
        settings.assistantChatEngineID.set("builtin");
        makeEngine = tiny.engineMaker(mainQueue);
    }

    void runUntilIdle() {
        while (tiny.queue.runAll() + mainQueue.runPending() > 0) {
        }
    }

    testing::TinyLocalModel tiny;
};

TEST_F(LocalAskTest, ATypedQuestionIsAnsweredByTheModelAndPicturesNeverReachIt) {
    const auto chat = make(Kind::chat);
    ASSERT_EQ(chat->ask("Say something", {}), AskOutcome::accepted);
    runUntilIdle();
    ASSERT_EQ(chat->answers.get().size(), 1u);
    EXPECT_FALSE(chat->answers.get()[0].text.empty());
    EXPECT_EQ(chat->answers.get()[0].question, "Say something");
    EXPECT_TRUE(chat->answering.get().empty());
    EXPECT_EQ(tiny.engine.loadCountForTest(), 1);

    // Pictures from the ask bar are refused by the engine with its own words.
    ASSERT_EQ(chat->ask("What is this?", {screenshot("jpeg")}), AskOutcome::accepted);
    runUntilIdle();
    EXPECT_EQ(chat->answers.get().size(), 1u);
    EXPECT_EQ(chat->statusMessage.get(),
              polishEngineError(PolishEngineError::imagesUnsupported).message);
    EXPECT_TRUE(chat->answering.get().empty());
}

}  // namespace
}  // namespace korvane
