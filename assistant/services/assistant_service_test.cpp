#include "assistant/services/assistant_service.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "dictation/polish/testing/scripted_streaming_engine.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;
using testing::ScriptedPolishEngine;
using testing::ScriptedStreamingEngine;
using EngineActivityEventKind = EngineActivityEvent::Kind;

// A one-shot engine that answers `delay` after it was asked, on virtual time.
class SlowEngine final : public TextPolishEngine {
public:
    SlowEngine(Scheduler& scheduler, Duration delay, std::string reply)
        : scheduler_(scheduler), delay_(delay), reply_(std::move(reply)) {}
    void polish(std::string, Done) override {}
    void translate(std::string, std::string, Done) override {}
    void correct(std::string, Done) override {}
    void complete(ChatMessages messages, Done done) override {
        asked = std::move(messages);
        timer_ = scheduler_.after(delay_, [this, done = std::move(done)] { done(reply_); });
    }
    using TextPolishEngine::complete;

    ChatMessages asked;

private:
    Scheduler& scheduler_;
    Duration delay_;
    std::string reply_;
    Subscription timer_;
};

class AssistantServiceTest : public ::testing::Test {
protected:
    AssistantServiceTest() {
        RemoteModel model;
        model.id = remoteID;
        model.name = "Team Llama";
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + remoteID.toString());
    }

    std::vector<testing::LogCapture::Line> lines(LogLevel level) const {
        std::vector<testing::LogCapture::Line> found;
        for (auto& line : log.lines())
            if (line.level == level)
                found.push_back(line);
        return found;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler& mainQueue = harness.mainQueue;
    Uuid remoteID = Uuid::random();
    testing::LogCapture log{"Assistant"};
    AssistantService service{settings, mainQueue};
};

TEST_F(AssistantServiceTest, EngineNamesFollowEachModesSlot) {
    EXPECT_EQ(service.engineName(AssistantMode::meetingNotes), "Team Llama");

    // Built-in with nothing stored: the catalogue's default model.
    settings.assistantEngineID.set("builtin");
    ASSERT_FALSE(settings.defaults().textFor("polishModelID"));
    EXPECT_EQ(service.engineName(AssistantMode::liveAnswers), PolishModel::defaultModel().name);
    // A stored id names its model; an unknown one the default again.
    const PolishModel& second = PolishModel::all().at(1);
    settings.defaults().set("polishModelID", second.id);
    EXPECT_EQ(service.engineName(AssistantMode::liveAnswers), second.name);
    settings.defaults().set("polishModelID", std::string("retired-model"));
    EXPECT_EQ(service.engineName(AssistantMode::liveAnswers), PolishModel::defaultModel().name);
    // A malformed remote choice is the built-in engine.
    settings.assistantEngineID.set("remote:not-a-uuid");
    EXPECT_EQ(service.engineName(AssistantMode::liveAnswers), PolishModel::defaultModel().name);

    // A remote model that was deleted.
    settings.assistantChatEngineID.set("remote:" + Uuid::random().toString());
    EXPECT_EQ(service.engineName(AssistantMode::chat), "Removed model");
}

TEST_F(AssistantServiceTest, ASuccessfulRunLogsOneInfoLineWithItsTimeAndLength) {
    const struct {
        Duration took;
        std::string shown;
    } cases[] = {
        {milliseconds(1250), "1.2 s"},  // a tie goes to the even tenth
        {milliseconds(1350), "1.4 s"},
        {milliseconds(1251), "1.3 s"},
        {milliseconds(0), "0.0 s"},
        {milliseconds(61'040), "61.0 s"},  // seconds only, no minutes
    };
    for (const auto& example : cases) {
        log.clear();
        auto engine = std::make_shared<SlowEngine>(mainQueue, example.took, "Déjà vu 👍🏽");
        std::optional<Result<std::string>> reply;
        service.run("notes", engine, "system", "input", {}, {},
                    [&](Result<std::string> answer) { reply = std::move(answer); });
        mainQueue.advanceBy(example.took);
        ASSERT_TRUE(reply && *reply);
        EXPECT_EQ(**reply, "Déjà vu 👍🏽");
        EXPECT_EQ(engine->asked, (ChatMessages{"system", "input"}));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(lines(LogLevel::Info).size(), 1u);
        EXPECT_EQ(log.lines()[0].message,
                  "Assistant notes via Team Llama in " + example.shown + " (9 chars)");
    }
}

TEST_F(AssistantServiceTest, AFailedRunLogsOneErrorLineAndPassesTheErrorOnUnchanged) {
    const Error error = httpStatusError(500);
    auto engine = std::make_shared<ScriptedPolishEngine>(ScriptedPolishEngine::failing(error));
    std::optional<Result<std::string>> reply;
    service.run("part 2", engine, "system", "secret input", {}, {},
                [&](Result<std::string> answer) { reply = std::move(answer); });
    ASSERT_TRUE(reply && !*reply);
    EXPECT_EQ(reply->error(), error);
    EXPECT_TRUE(lines(LogLevel::Info).empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].message,
              "Assistant part 2 failed (Team Llama, " + error.code + "): <private>")
        << "an engine's message may quote what a tool or a server wrote";
}

TEST_F(AssistantServiceTest, AStreamingEngineStreamsWithoutResumingAndItsEventsArePaced) {
    ScriptedStreamingEngine::Script script;
    script.events = {
        {milliseconds(10), {EngineActivityEventKind::activity, "Reading"}},
        {milliseconds(20), {EngineActivityEventKind::text, "Hel"}},
        {milliseconds(50), {EngineActivityEventKind::text, "Hello"}},  // 30 ms after: dropped
        {milliseconds(60), {EngineActivityEventKind::retry, "Retrying"}},
        {milliseconds(200), {EngineActivityEventKind::text, "Hello there"}}};
    script.replyAt = milliseconds(300);
    script.reply = StreamedReply{"Hello there.", "agent-7"};
    auto engine = std::make_shared<ScriptedStreamingEngine>(mainQueue, script);
    std::vector<EngineActivityEvent> shown;
    std::optional<Result<std::string>> reply;
    service.run("merge", engine, "system", "input", {EngineImage{"png", "image/png"}},
                [&](const EngineActivityEvent& event) { shown.push_back(event); },
                [&](Result<std::string> answer) { reply = std::move(answer); });
    mainQueue.advanceBy(milliseconds(300));
    mainQueue.runPending();

    ASSERT_EQ(engine->calls.size(), 1u);
    EXPECT_TRUE(engine->calls[0].streamed);
    EXPECT_EQ(engine->calls[0].resume, std::nullopt);
    EXPECT_EQ(engine->calls[0].imageCount, 1u);
    EXPECT_EQ(engine->calls[0].messages, (ChatMessages{"system", "input"}));
    EXPECT_EQ(shown,
              (std::vector<EngineActivityEvent>{{EngineActivityEventKind::activity, "Reading"},
                                                {EngineActivityEventKind::text, "Hel"},
                                                {EngineActivityEventKind::retry, "Retrying"},
                                                {EngineActivityEventKind::text, "Hello there"}}));
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ(**reply, "Hello there.");
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Assistant merge via Team Llama in 0.3 s (12 chars)"});
}

TEST_F(AssistantServiceTest, ATimedRunResumesAndKeepsTheSessionID) {
    ScriptedStreamingEngine::Script script;
    script.replyAt = milliseconds(100);
    script.reply = StreamedReply{"Sure.", "agent-8"};
    auto engine = std::make_shared<ScriptedStreamingEngine>(mainQueue, script);
    std::optional<Result<StreamedReply>> reply;
    service.runTimed(engine, {"answer", "Claude", {"s", "u"}, {}, "agent-7", {}},
                     [&](Result<StreamedReply> answer) { reply = std::move(answer); });
    mainQueue.advanceBy(milliseconds(100));
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ(**reply, (StreamedReply{"Sure.", "agent-8"}));
    EXPECT_EQ(engine->calls.at(0).resume, "agent-7");
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Assistant answer via Claude in 0.1 s (5 chars)"});
}

}  // namespace
}  // namespace korvane
