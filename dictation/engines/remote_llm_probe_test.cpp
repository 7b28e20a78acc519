// The model listing and the context-window probe against a real HTTP server on loopback.

#include "dictation/engines/remote_llm_probe.h"

#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/http/http_client.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

using testing::LoopbackHttpServer;
using namespace std::chrono_literals;

struct ProbeRequestSeen {
    std::string method;
    std::string path;
    std::string authorization;
    std::string body;
};

class RemoteLLMProbeTest : public ::testing::Test {
protected:
    // Serves `path` with `status` and `body`, noting every request.
    void serve(const std::string& method, const std::string& path, int status, std::string body) {
        auto handler = [this, status, body](const httplib::Request& request,
                                            httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({request.method, request.path,
                                 request.get_header_value("Authorization"), request.body});
            }
            response.status = status;
            response.set_content(body, "application/json");
        };
        if (method == "POST") {
            server_.server().Post(path, handler);
        } else {
            server_.server().Get(path, handler);
        }
    }
    std::vector<ProbeRequestSeen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::string raw() const { return "127.0.0.1:" + std::to_string(server_.port()); }
    std::optional<std::int64_t> window(std::string_view model = "qwen") {
        return RemoteLLMProbe::contextWindow(client_, raw(), model, std::nullopt, 5s);
    }

    LoopbackHttpServer server_;
    HttpClient client_;
    std::mutex mutex_;
    std::vector<ProbeRequestSeen> seen_;
};

std::optional<PolishEngineError> probeFailureCase(const Result<RemoteModelListing>& result) {
    return result ? std::nullopt : polishEngineErrorCase(result.error());
}

TEST_F(RemoteLLMProbeTest, ListingReturnsTheIdsInOrderAndSendsTheKeyOnlyWhenGiven) {
    serve(
        "GET", "/v1/models", 200,
        R"({"object":"list","data":[{"id":"a"},{"id":""},{"id":"b","owned_by":"x"},{"id":"a"}]})");
    const auto listing = RemoteLLMProbe::listModels(client_, raw(), " sk-raw", 10s);
    ASSERT_TRUE(listing.ok()) << listing.error().message;
    EXPECT_EQ(listing->ids, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_GT(listing->elapsed, Duration::zero());
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].path, "/v1/models");
    EXPECT_EQ(seen()[0].authorization, "Bearer  sk-raw") << "the key goes as given, untrimmed";

    for (const std::optional<std::string>& none :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        ASSERT_TRUE(RemoteLLMProbe::listModels(client_, raw(), none, 10s).ok());
        EXPECT_TRUE(seen().back().authorization.empty());
    }
}

TEST_F(RemoteLLMProbeTest, ListingFailuresAreEngineErrors) {
    const std::pair<int, std::optional<PolishEngineError>> statuses[] = {
        {401, PolishEngineError::unauthorized},
        {403, PolishEngineError::unauthorized},
        {404, PolishEngineError::modelNotAvailable},
        {500, PolishEngineError::httpStatus},
    };
    for (const auto& [status, expected] : statuses) {
        LoopbackHttpServer server;
        server.server().Get("/v1/models",
                            [status = status](const httplib::Request&, httplib::Response& r) {
                                r.status = status;
                                r.set_content(R"({"data":[]})", "application/json");
                            });
        const auto result = RemoteLLMProbe::listModels(
            client_, "127.0.0.1:" + std::to_string(server.port()), std::nullopt, 10s);
        EXPECT_EQ(probeFailureCase(result), expected) << status;
        if (status == 500) {
            EXPECT_NE(result.error().message.find("500"), std::string::npos);
        }
    }

    serve("GET", "/empty/v1/models", 200, R"({"data":[]})");
    serve("GET", "/other/v1/models", 200, R"({"models":[{"id":"a"}]})");
    serve("GET", "/bad/v1/models", 200, R"({"data":[{"name":"a"}]})");
    const auto at = [&](const char* path) {
        return RemoteLLMProbe::listModels(client_, raw() + path, std::nullopt, 10s);
    };
    ASSERT_TRUE(at("/empty").ok());
    EXPECT_TRUE(at("/empty")->ids.empty());
    EXPECT_EQ(probeFailureCase(at("/other")), PolishEngineError::emptyResponse);
    EXPECT_EQ(probeFailureCase(at("/bad")), PolishEngineError::emptyResponse);

    const auto before = seen().size();
    EXPECT_EQ(probeFailureCase(RemoteLLMProbe::listModels(client_, "my server", std::nullopt, 10s)),
              PolishEngineError::notConfigured);
    EXPECT_EQ(RemoteLLMProbe::contextWindow(client_, " ", "qwen", std::nullopt, 5s), std::nullopt);
    EXPECT_EQ(seen().size(), before) << "nothing is sent for an unusable address";
}

TEST_F(RemoteLLMProbeTest, AHugeReplyOrARedirectOffTheWebFailsWithoutBeingRead) {
    // 50 MB where a model list belongs: reading stops early and the reply counts as no list.
    server_.server().Get("/huge/v1/models", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"data":[)" + std::string(50 * 1024 * 1024, ' ') + "]}",
                      "application/json");
    });
    server_.server().Get("/huge/props", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"n_ctx":4096,"pad":")" + std::string(50 * 1024 * 1024, 'x') + "\"}",
                      "application/json");
    });
    EXPECT_EQ(
        probeFailureCase(RemoteLLMProbe::listModels(client_, raw() + "/huge", std::nullopt, 10s)),
        PolishEngineError::emptyResponse);
    EXPECT_EQ(RemoteLLMProbe::contextWindow(client_, raw() + "/huge", "qwen", std::nullopt, 5s),
              std::nullopt);

    server_.server().Get("/moved/v1/models", [](const httplib::Request&, httplib::Response& r) {
        r.set_redirect("file:///etc/passwd");
    });
    const auto moved = RemoteLLMProbe::listModels(client_, raw() + "/moved", std::nullopt, 10s);
    ASSERT_FALSE(moved.ok()) << "a redirect to a file is never followed";
    EXPECT_EQ(moved.error().message.find("root:"), std::string::npos);
}

TEST_F(RemoteLLMProbeTest, ASlowOrClosedServerFailsWithinTheLimit) {
    // The server answers only when the test ends: the limit, not an answer, ends the listing.
    server_.server().Get("/v1/models", [this](const httplib::Request&, httplib::Response& r) {
        server_.waitForRelease(std::chrono::minutes(2));
        r.set_content(R"({"data":[]})", "application/json");
    });
    EXPECT_EQ(probeFailureCase(RemoteLLMProbe::listModels(client_, raw(), std::nullopt, 300ms)),
              PolishEngineError::timedOut);
    EXPECT_EQ(RemoteLLMProbe::contextWindow(client_, raw(), "qwen", std::nullopt, 300ms),
              std::nullopt);
    server_.release();

    int closedPort = 0;
    {
        LoopbackHttpServer closed;
        closedPort = closed.port();
    }
    EXPECT_EQ(probeFailureCase(RemoteLLMProbe::listModels(
                  client_, "127.0.0.1:" + std::to_string(closedPort), std::nullopt, 5s)),
              PolishEngineError::serverUnreachable);
}

TEST_F(RemoteLLMProbeTest, PropsAnswerFirstAndTheOtherRoutesAreNotAsked) {
    serve("GET", "/props", 200, R"({"default_generation_settings":{"params":{},"n_ctx":4096}})");
    serve("POST", "/api/show", 200, R"({"model_info":{"llama.context_length":8192}})");
    EXPECT_EQ(window(), 4096);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].path, "/props");
}

TEST_F(RemoteLLMProbeTest, OllamaShowIsAskedWithTheModelAfterAFailedProps) {
    serve("GET", "/props", 404, "{}");
    serve("POST", "/api/show", 200,
          R"({"details":{"family":"llama"},"model_info":{"general.architecture":"llama",)"
          R"("llama.context_length":131072}})");
    EXPECT_EQ(window("llama3.1"), 131072);
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_EQ(seen()[1].method, "POST");
    EXPECT_EQ(nlohmann::json::parse(seen()[1].body), (nlohmann::json{{"model", "llama3.1"}}));
}

TEST_F(RemoteLLMProbeTest, LmStudioListGivesTheNamedModelsEntryOrElseTheFirstListedLength) {
    serve("GET", "/props", 200, "not json");
    serve("POST", "/api/show", 500, "{}");
    serve("GET", "/api/v0/models", 200,
          R"({"data":[{"id":"other","max_context_length":4096},)"
          R"({"id":"qwen","max_context_length":32768}]})");
    EXPECT_EQ(window("qwen"), 32768);
    EXPECT_EQ(window("unlisted"), 4096);
    EXPECT_EQ(seen().size(), 6u);
}

TEST_F(RemoteLLMProbeTest, NoRouteTellingALengthGivesNothing) {
    serve("GET", "/props", 200, R"({"n_ctx":0,"context_length":-1})");
    serve("POST", "/api/show", 404, "{}");
    serve("GET", "/api/v0/models", 200, R"({"data":[{"id":"qwen"}]})");
    EXPECT_EQ(window(), std::nullopt);
    EXPECT_EQ(seen().size(), 3u);
}

TEST(RemoteLLMProbeJson, PositiveWholeNumbers) {
    using nlohmann::json;
    const std::pair<json, std::optional<std::int64_t>> cases[] = {
        {8192, 8192},
        {json(4096.7), 4096},
        {"8192", 8192},
        {"+8192", 8192},
        {"-8192", std::nullopt},
        {" 8192", std::nullopt},
        {"8192.0", std::nullopt},
        {"", std::nullopt},
        {0, std::nullopt},
        {-1, std::nullopt},
        {json(0.5), std::nullopt},
        {json(), std::nullopt},
        {json::array({1}), std::nullopt},
        {json(1e300), std::nullopt},
        {json(18446744073709551615u), std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RemoteLLMProbe::positiveInteger(value), expected) << value.dump();

    EXPECT_EQ(RemoteLLMProbe::contextLength(json::parse(
                  R"({"a":{"n_ctx":"x"},"b":[{"Max_Position_Embeddings":2048}],"n_ctx":"7"})")),
              7);
    EXPECT_EQ(
        RemoteLLMProbe::contextLength(json::parse(R"({"a":{"qwen2.n_ctx":0},"b":{"x.n_ctx":64}})")),
        64);
    EXPECT_EQ(RemoteLLMProbe::contextLength(json::parse(R"({"xn_ctx":5})")), std::nullopt);

    const auto list = json::parse(R"([1,{"model":"m"},{"name":"m","id":"n"}])");
    EXPECT_EQ(RemoteLLMProbe::modelEntry(list, "m"), &list[1]);
    EXPECT_EQ(RemoteLLMProbe::modelEntry(list, "M"), nullptr);
    EXPECT_EQ(RemoteLLMProbe::modelEntry(json::parse(R"({"data":{"id":"m"}})"), "m"), nullptr);
}

}  // namespace
}  // namespace korvane
