// Remote engines' API keys in a real keyring (GNOME Keyring on a private bus), and the way from the
// keyring to the Authorization header of a real request on loopback.

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/http/http_client.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/engines/remote_endpoint.h"
#include "platform/linux/dbus/secret_store_libsecret.h"
#include "platform/sim/system/secret_store_sim.h"
#include "platform/testing/bus/secret_service.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

const Uuid kModelId = *Uuid::parse("6A2C9E41-0B7D-4F3A-8E15-2D9C4B7A1F60");

class RemoteEndpointKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!service_.ready())
            GTEST_FAIL() << "GNOME Keyring could not be started on a private bus";
    }
    // libsecret keeps its connection for the process; drop it with this test's bus.
    ~RemoteEndpointKeysTest() override { secret_service_disconnect(); }

    std::optional<std::string> stored() {
        auto item = store_.read(kRemoteModelKeyService, kModelId.toString());
        EXPECT_TRUE(item.ok());
        return item ? *item : std::nullopt;
    }

    platform::testing::SecretService service_;
    platform::SecretStoreLibsecret store_;
};

// One test for both: libsecret keeps its bus connection per process, and a second keyring in the
// same process can find it closed.
TEST_F(RemoteEndpointKeysTest, KeysAreTrimmedAndReplacedAndReachTheAuthorizationHeaderOnly) {
    EXPECT_EQ(RemoteEndpoint::apiKey(kModelId, store_), std::nullopt);

    ASSERT_TRUE(RemoteEndpoint::setAPIKey("  sk-first\n", kModelId, store_).ok());
    EXPECT_EQ(stored(), "sk-first");
    EXPECT_EQ(RemoteEndpoint::apiKey(kModelId, store_), "sk-first");

    ASSERT_TRUE(RemoteEndpoint::setAPIKey("sk-second", kModelId, store_).ok());
    EXPECT_EQ(RemoteEndpoint::apiKey(kModelId, store_), "sk-second");

    for (const std::optional<std::string>& blank :
         {std::optional<std::string>("  \t"), std::optional<std::string>()}) {
        ASSERT_TRUE(RemoteEndpoint::setAPIKey("sk-again", kModelId, store_).ok());
        ASSERT_TRUE(RemoteEndpoint::setAPIKey(blank, kModelId, store_).ok());
        EXPECT_EQ(stored(), std::nullopt) << "a blank key deletes the item";
        EXPECT_EQ(RemoteEndpoint::apiKey(kModelId, store_), std::nullopt);
    }

    // A store that cannot be reached reads as no key and refuses a store, with an error.
    platform::SecretStoreSim unreachable;
    unreachable.setFailure(Error{"unavailable", "The secret store could not be reached."});
    EXPECT_EQ(RemoteEndpoint::apiKey(kModelId, unreachable), std::nullopt);
    EXPECT_FALSE(RemoteEndpoint::setAPIKey("sk-lost", kModelId, unreachable).ok());

    testing::LoopbackHttpServer server;
    std::mutex mutex;
    std::string authorization;
    server.server().Post("/v1/chat/completions",
                         [&](const httplib::Request& request, httplib::Response& response) {
                             std::lock_guard lock(mutex);
                             authorization = request.get_header_value("Authorization");
                             response.set_content(R"({"choices":[{"message":{"content":"Fine."},)"
                                                  R"("finish_reason":"stop"}]})",
                                                  "application/json");
                         });
    HttpClient client;
    SerialQueue worker("test.keys-worker");
    SerialQueue mainQueue("test.keys-main");
    OpenAICompatibleServices services;
    services.transport = [&](const HttpRequest& request, const CancellationToken& token) {
        return client.perform(request, token);
    };
    services.worker = &worker;
    services.mainQueue = &mainQueue;
    services.secrets = &store_;

    RemoteModel model;
    model.id = kModelId;
    model.name = "qwen";
    model.host = "127.0.0.1";
    model.port = server.port();
    testing::LogCapture log;
    const auto saved = RemoteEndpoint::setAPIKey(" sk-live-5678 ", kModelId, store_);
    ASSERT_TRUE(saved.ok()) << saved.error().message;

    const auto ask = [&] {
        auto engine = openAICompatibleEngineMaker(services)(model, std::chrono::seconds(10));
        EXPECT_NE(engine, nullptr);
        std::promise<Result<std::string>> answer;
        engine->correct("fine",
                        [&](Result<std::string> result) { answer.set_value(std::move(result)); });
        return answer.get_future().get();
    };
    const auto answer = ask();
    ASSERT_TRUE(answer.ok()) << answer.error().message;
    EXPECT_EQ(*answer, "Fine.");
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(authorization, "Bearer sk-live-5678");
    }

    ASSERT_TRUE(RemoteEndpoint::setAPIKey(std::nullopt, kModelId, store_).ok());
    ASSERT_TRUE(ask().ok());
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(authorization.empty()) << "a deleted key sends no header";
    }
    for (const auto& message : log.messages())
        EXPECT_EQ(message.find("sk-live"), std::string::npos) << message;
}

}  // namespace
}  // namespace korvane
