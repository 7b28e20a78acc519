#include "assistant/services/session_labelling.h"

#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>

#include "assistant/prompts/write_up_prompts.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "core/http/http_client.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

using korvane::testing::EngineCall;
using korvane::testing::ScriptedPolishEngine;

const std::string kChatChoice = "remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";

class SessionLabellingTest : public ::testing::Test, public korvane::testing::SessionJobsFixture {
protected:
    SessionLabellingTest() {
        settings.assistantChatEngineID.set(kChatChoice);
        settings.assistantMeetingEngineID.set("builtin");
    }

    Result<SessionSummary> summarize(std::vector<std::string> series) {
        std::optional<Result<SessionSummary>> result;
        summarizeSession(environment, "You: the budget", "French (Français)", std::move(series),
                         AssistantMode::chat,
                         [&](Result<SessionSummary> r) { result = std::move(r); });
        settle();
        EXPECT_TRUE(result.has_value());
        return result.value_or(fail("unanswered", ""));
    }
};

TEST_F(SessionLabellingTest, TheModesEngineLabelsTheSessionAndNamesOneOfTheSeries) {
    script = ScriptedPolishEngine::answering(
        "Title: Budget review\nSummary: Travel costs were cut.\nSeries: weekly  SYNC");
    const std::vector<std::string> series = {"Weekly Sync", "Design Review"};

    const Result<SessionSummary> summary = summarize(series);
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(*summary, (SessionSummary{"Budget review", "Travel costs were cut.", "Weekly Sync"}));
    EXPECT_EQ(madeEngines, std::vector<std::string>{kChatChoice});
    EXPECT_EQ(timeouts, std::vector<Duration>{std::chrono::seconds(90)});
    EXPECT_EQ(calls(), (std::vector<EngineCall>{
                           {"complete", "You: the budget",
                            sessionLabelPrompt("French (Français)", series), 0}}));
    // Asked directly: no timed run, no log line.
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(log.lines().empty());

    script = ScriptedPolishEngine::answering("Title: Budget review\nSeries: none");
    EXPECT_EQ(summarize(series)->series, std::nullopt);
}

TEST_F(SessionLabellingTest, AReplyWithoutATitleFailsAsEmptyWithItsLengthLogged) {
    script = ScriptedPolishEngine::answering(std::string(81, 'x'));
    const Result<SessionSummary> summary = summarize({});
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.error(), polishEngineError(PolishEngineError::emptyResponse));
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.messages()[0], "Session summary unparseable (81 chars)");
}

TEST_F(SessionLabellingTest, EngineErrorsPassUnchanged) {
    const Error unauthorized = polishEngineError(PolishEngineError::unauthorized);
    script = ScriptedPolishEngine::failing(unauthorized);
    const Result<SessionSummary> summary = summarize({});
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.error(), unauthorized);
    EXPECT_TRUE(log.lines().empty());
}

// The labelling job through the real OpenAI-compatible engine and a server on loopback.
class SessionLabellingOverHttpTest : public ::testing::Test {
protected:
    SessionLabellingOverHttpTest() {
        services_.transport = [this](const HttpRequest& request, const CancellationToken& token) {
            return client_.perform(request, token);
        };
        services_.worker = &worker_;
        services_.mainQueue = &main_;
        settings_.assistantEngineID.set(kChatChoice);
        server_.server().Post("/v1/chat/completions",
                              [this](const httplib::Request& request, httplib::Response& response) {
                                  std::lock_guard lock(mutex_);
                                  body_ = nlohmann::json::parse(request.body);
                                  response.status = status_;
                                  response.set_content(reply_, "application/json");
                              });
    }

    void answerWith(int status, const std::string& content) {
        std::lock_guard lock(mutex_);
        status_ = status;
        reply_ = nlohmann::json{{"choices", {{{"message", {{"content", content}}},
                                              {"finish_reason", "stop"}}}}}
                     .dump();
    }

    Result<SessionSummary> summarize() {
        const SessionJobsEnvironment environment{
            .settings = settings_,
            .service = service_,
            .makeEngine =
                [this](std::string_view engineID, Duration timeout) {
                    EXPECT_EQ(engineID, kChatChoice);
                    OpenAICompatibleEngine::Configuration configuration;
                    configuration.endpoint.rawBaseURL = "127.0.0.1:" + std::to_string(server_.port());
                    configuration.modelName = "qwen";
                    configuration.timeout = timeout;
                    return std::make_shared<OpenAICompatibleEngine>(configuration, services_);
                },
        };
        std::promise<Result<SessionSummary>> answer;
        main_.post([&] {
            summarizeSession(environment, "You: the budget", "English", {"Weekly Sync"},
                             AssistantMode::liveAnswers,
                             [&](Result<SessionSummary> result) { answer.set_value(result); });
        });
        return answer.get_future().get();
    }

    nlohmann::json body() {
        std::lock_guard lock(mutex_);
        return body_;
    }

    korvane::testing::SettingsHarness harness_;
    AppSettings& settings_ = harness_.load();
    AssistantService service_{settings_, harness_.mainQueue};
    korvane::testing::LoopbackHttpServer server_;
    HttpClient client_;
    SerialQueue worker_{"test.labelling-worker"};
    SerialQueue main_{"test.labelling-main"};
    OpenAICompatibleServices services_;
    std::mutex mutex_;
    int status_ = 200;
    std::string reply_;
    nlohmann::json body_;
};

TEST_F(SessionLabellingOverHttpTest, TheServersReplyBecomesTheLabelAndItsErrorsPassUnchanged) {
    answerWith(200, "**Title:** \u201CBudget review\u201D\nSummary: Costs were cut.\nSeries: Weekly sync");
    const Result<SessionSummary> summary = summarize();
    ASSERT_TRUE(summary.ok()) << summary.error().message;
    EXPECT_EQ(*summary, (SessionSummary{"Budget review", "Costs were cut.", "Weekly Sync"}));
    const nlohmann::json sent = body();
    EXPECT_EQ(sent["messages"][0]["content"], sessionLabelPrompt("English", {"Weekly Sync"}));
    EXPECT_EQ(sent["messages"][1]["content"], "You: the budget");

    answerWith(401, "");
    const Result<SessionSummary> refused = summarize();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(polishEngineErrorCase(refused.error()), PolishEngineError::unauthorized);
}

}  // namespace
}  // namespace korvane
