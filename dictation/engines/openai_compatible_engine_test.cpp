#include "dictation/engines/openai_compatible_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>

#include "core/http/http_client.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/engines/token_estimate.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/polish_prompts.h"
#include "platform/sim/system/secret_store_sim.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

using testing::LoopbackHttpServer;

std::string joined(const testing::LogCapture& log) {
    std::string text;
    for (const auto& message : log.messages())
        text += message + "\n";
    return text;
}

std::string reply(const nlohmann::json& content, const char* finish = "stop") {
    return nlohmann::json{
        {"choices", {{{"message", {{"content", content}}}, {"finish_reason", finish}}}}}
        .dump();
}

class OpenAICompatibleEngineTest : public ::testing::Test {
protected:
    OpenAICompatibleEngineTest() {
        services_.transport = [this](const HttpRequest& request, const CancellationToken& token) {
            ++requests_;
            if (injected_)
                return Result<HttpResponse>(fail(*injected_));
            return client_.perform(request, token);
        };
        services_.worker = &worker_;
        services_.mainQueue = &main_;
        services_.secrets = &secrets_;
        server_.server().Post("/v1/chat/completions",
                              [this](const httplib::Request& request, httplib::Response& response) {
                                  std::lock_guard lock(mutex_);
                                  lastBody_ = nlohmann::json::parse(request.body);
                                  lastAuthorization_ = request.get_header_value("Authorization");
                                  response.status = status_;
                                  response.set_content(body_, "application/json");
                              });
    }

    OpenAICompatibleEngine engine(OpenAICompatibleEngine::Configuration configuration = {},
                                  CancellationToken token = {}) {
        if (configuration.endpoint.rawBaseURL.empty())
            configuration.endpoint.rawBaseURL = "127.0.0.1:" + std::to_string(server_.port());
        configuration.modelName = "qwen";
        return OpenAICompatibleEngine(std::move(configuration), services_, std::move(token));
    }

    void answerWith(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

    template <class Start>
    Result<std::string> run(Start start) {
        std::promise<Result<std::string>> answer;
        start([&](Result<std::string> result) { answer.set_value(std::move(result)); });
        return answer.get_future().get();
    }

    nlohmann::json lastBody() {
        std::lock_guard lock(mutex_);
        return lastBody_;
    }

    LoopbackHttpServer server_;
    HttpClient client_;
    SerialQueue worker_{"test.engine-worker"};
    SerialQueue main_{"test.engine-main"};
    platform::SecretStoreSim secrets_;
    OpenAICompatibleServices services_;
    std::optional<Error> injected_;
    int requests_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    nlohmann::json lastBody_;
    std::string lastAuthorization_;
};

TEST_F(OpenAICompatibleEngineTest, PolishSendsTheCleanupPromptAndAnswersTheCleanedChoice) {
    answerWith(200, reply("<think>hmm</think>\n```\nOutput: \"Hello there.\"\n```"));
    auto polish = engine();
    const auto answer = run([&](auto done) { polish.polish("hello there", done); });
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(*answer, "Hello there.");
    const auto body = lastBody();
    EXPECT_EQ(body["model"], "qwen");
    EXPECT_EQ(body["stream"], false);
    EXPECT_EQ(body["temperature"], 0.0);
    EXPECT_EQ(body["messages"][0]["role"], "system");
    EXPECT_EQ(body["messages"][0]["content"], std::string(dictationCleanupPrompt()));
    EXPECT_EQ(body["messages"][1]["content"], "hello there");
    EXPECT_EQ(body["max_tokens"], 2048 + 2 * 11 / 3);
    EXPECT_TRUE(lastAuthorization_.empty());
}

TEST_F(OpenAICompatibleEngineTest, ApiKeyComesFromTheSecretStoreAndNeverReachesTheLog) {
    const std::string account = "5B1F0C8E-2D3A-4F6B-9C7D-8E9F0A1B2C3D";
    ASSERT_TRUE(secrets_.write(kRemoteModelKeyService, account, "sk-secret-1234"));
    answerWith(200, reply("Fine."));
    testing::LogCapture log;
    OpenAICompatibleEngine::Configuration configuration;
    configuration.keyOwner = Uuid::parse(account);
    auto withKey = engine(configuration);
    ASSERT_TRUE(run([&](auto done) { withKey.correct("fine", done); }));
    EXPECT_EQ(lastAuthorization_, "Bearer sk-secret-1234");
    EXPECT_EQ(lastBody()["messages"][0]["content"], std::string(selectionCleanupPrompt()));

    // An empty key sends no header.
    ASSERT_TRUE(secrets_.write(kRemoteModelKeyService, account, ""));
    ASSERT_TRUE(run([&](auto done) { withKey.correct("fine", done); }));
    EXPECT_TRUE(lastAuthorization_.empty());
    EXPECT_EQ(joined(log).find("sk-secret"), std::string::npos);
}

TEST_F(OpenAICompatibleEngineTest, RefusalsBeforeSendingLeaveTheServerUnasked) {
    answerWith(200, reply("ok"));
    auto plain = engine();
    EXPECT_TRUE(run([&](auto done) { plain.polish(std::string(4000, 'a'), done); }));
    EXPECT_EQ(requests_, 1);
    const auto tooLong = run([&](auto done) { plain.polish(std::string(4001, 'a'), done); });
    EXPECT_EQ(tooLong.error(), polishEngineError(PolishEngineError::inputTooLong));

    OpenAICompatibleEngine::Configuration noAddress;
    noAddress.endpoint.rawBaseURL = "http://";
    auto unaddressed = engine(noAddress);
    EXPECT_EQ(run([&](auto done) { unaddressed.polish("hi", done); }).error(),
              polishEngineError(PolishEngineError::notConfigured));

    OpenAICompatibleEngine::Configuration window;
    window.contextWindow = estimatedTokenCount({"sys", "user text"});
    auto small = engine(window);
    EXPECT_EQ(run([&](auto done) {
                  small.complete({"sys", "user text"}, done);
              }).error(),
              contextOverflowError(window.contextWindow));
    EXPECT_EQ(requests_, 1);
    window.contextWindow = *window.contextWindow + 1;
    auto enough = engine(window);
    answerWith(200, reply("ok"));
    EXPECT_TRUE(run([&](auto done) { enough.complete({"sys", "user text"}, done); }));
    EXPECT_EQ(requests_, 2);
    EXPECT_EQ(lastBody()["temperature"], 0.4);
}

TEST_F(OpenAICompatibleEngineTest, StatusesAndBodiesBecomeTheirErrors) {
    struct Case {
        int status;
        std::string body;
        Error expected;
    };
    const Case cases[] = {
        {401, "{}", polishEngineError(PolishEngineError::unauthorized)},
        {403, "maximum context length is 8192", polishEngineError(PolishEngineError::unauthorized)},
        {404, "no such model", polishEngineError(PolishEngineError::modelNotAvailable)},
        {400, R"({"error":"This model's maximum context length is 8192 tokens"})",
         contextOverflowError(8192)},
        {500, "Internal Server Error", httpStatusError(500)},
        {502, "<html><body>Bad Gateway</body></html>", httpStatusError(502)},
        {200, "<html><body>Welcome to nginx</body></html>",
         polishEngineError(PolishEngineError::emptyResponse)},
        {200, "\xFF\xFE garbage", polishEngineError(PolishEngineError::emptyResponse)},
        {200, R"({"choices":[]})", polishEngineError(PolishEngineError::emptyResponse)},
        {200, R"({"choices":[{"message":{"content":null}}]})",
         polishEngineError(PolishEngineError::emptyResponse)},
        {200, reply("<think>long thoughts</think>", "length"),
         polishEngineError(PolishEngineError::reasoningExhaustedTokens)},
        {200, reply("<think>long thoughts</think>", "stop"),
         polishEngineError(PolishEngineError::emptyResponse)},
        // Streamed in pieces although one whole reply was asked for: refused, not read in part.
        {200,
         "data: {\"choices\":[{\"delta\":{\"content\":\"Hal\"}}]}\n\n"
         "data: {\"choices\":[{\"delta\":{\"content\":\"lo\"}}]}\n\ndata: [DONE]\n\n",
         polishEngineError(PolishEngineError::streamedReply)},
    };
    auto plain = engine();
    for (const auto& c : cases) {
        answerWith(c.status, c.body);
        const auto answer = run([&](auto done) { plain.translate("hallo", "English", done); });
        ASSERT_FALSE(answer) << c.status << " " << c.body;
        EXPECT_EQ(answer.error(), c.expected) << c.status << " " << c.body;
    }
}

TEST_F(OpenAICompatibleEngineTest, ImagesGoFirstAsJpegDataUrlsThenTheText) {
    answerWith(200, reply("A cat."));
    auto vision = engine();
    const auto answer = run([&](auto done) {
        vision.complete({"describe", "what is this?"}, {{"\xFF\xD8\xFF", "image/jpeg"}, {"ab", ""}},
                        done);
    });
    ASSERT_TRUE(answer);
    const auto content = lastBody()["messages"][1]["content"];
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content[0]["type"], "image_url");
    EXPECT_EQ(content[0]["image_url"]["url"], "data:image/jpeg;base64,/9j/");
    EXPECT_EQ(content[1]["image_url"]["url"], "data:image/jpeg;base64,YWI=");
    EXPECT_EQ(content[2], (nlohmann::json{{"type", "text"}, {"text", "what is this?"}}));
}

TEST_F(OpenAICompatibleEngineTest, SlowAnswersTimeOutAndCancellationEndsTheRequest) {
    // The server answers only when the test ends: an answer before then is the engine's own.
    std::atomic<bool> answered{false};
    server_.server().Post("/slow/v1/chat/completions",
                          [&](const httplib::Request&, httplib::Response& response) {
                              server_.waitForRelease(std::chrono::minutes(2));
                              answered = true;
                              response.set_content(reply("late"), "application/json");
                          });
    OpenAICompatibleEngine::Configuration slow;
    slow.endpoint.rawBaseURL = server_.url("/slow");
    slow.timeout = std::chrono::milliseconds(300);
    auto timed = engine(slow);
    EXPECT_EQ(run([&](auto done) { timed.polish("hi", done); }).error(),
              polishEngineError(PolishEngineError::timedOut));

    CancellationSource cancel;
    slow.timeout = std::chrono::seconds(30);
    auto cancellable = engine(slow, cancel.token());
    const auto answer = run([&](auto done) {
        cancellable.polish("hi", done);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel.cancel();
    });
    EXPECT_FALSE(answered) << "the cancelled request waited for the server";
    ASSERT_FALSE(answer);
    EXPECT_EQ(polishEngineErrorCase(answer.error()), PolishEngineError::underlying);
}

TEST_F(OpenAICompatibleEngineTest, TransportFailuresNameTheMissingNetworkOrServer) {
    struct Case {
        std::string host;
        Error transport;
        Error expected;
    };
    const Error noNetwork{"no-network", "no route"};
    const Case cases[] = {
        {"192.168.1.20", noNetwork, localNetworkUnreachableError("192.168.1.20")},
        {"studio.local", noNetwork, localNetworkUnreachableError("studio.local")},
        {"[fe80::1%25en0]", noNetwork, localNetworkUnreachableError("fe80::1")},
        {"203.0.113.7", noNetwork, polishEngineError(PolishEngineError::serverUnreachable)},
        {"172.32.0.1", noNetwork, polishEngineError(PolishEngineError::serverUnreachable)},
        {"127.0.0.1", noNetwork, polishEngineError(PolishEngineError::serverUnreachable)},
        {"192.168.1.20",
         {"connection", "refused"},
         polishEngineError(PolishEngineError::serverUnreachable)},
        {"192.168.1.20",
         {"tls", "no trusted connection"},
         underlyingError("no trusted connection")},
    };
    for (const auto& c : cases) {
        injected_ = c.transport;
        OpenAICompatibleEngine::Configuration configuration;
        configuration.endpoint.rawBaseURL = rawBaseURL(c.host, 11434);
        auto remote = engine(configuration);
        EXPECT_EQ(run([&](auto done) { remote.polish("hi", done); }).error(), c.expected) << c.host;
    }
}

TEST_F(OpenAICompatibleEngineTest, AKeyForAPublicHostOverPlainHttpIsSentWithAWarning) {
    const std::string account = "5B1F0C8E-2D3A-4F6B-9C7D-8E9F0A1B2C3D";
    ASSERT_TRUE(secrets_.write(kRemoteModelKeyService, account, "sk-secret-1234"));
    injected_ = Error{"connection", "refused"};
    testing::LogCapture log;
    OpenAICompatibleEngine::Configuration configuration;
    configuration.keyOwner = Uuid::parse(account);
    configuration.endpoint.rawBaseURL = rawBaseURL("api.example.com", 80);
    auto remote = engine(configuration);
    EXPECT_FALSE(run([&](auto done) { remote.polish("hi", done); }));
    EXPECT_NE(joined(log).find("unencrypted"), std::string::npos);
    EXPECT_EQ(joined(log).find("sk-secret"), std::string::npos);
}

}  // namespace
}  // namespace korvane
