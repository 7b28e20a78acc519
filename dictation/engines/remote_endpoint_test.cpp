#include "dictation/engines/remote_endpoint.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dictation/engines/openai_chat_protocol.h"
#include "dictation/engines/remote_model_address.h"
#include "dictation/engines/token_estimate.h"
#include "settings/engines/remote_model.h"
#include "settings/engines/remote_model_template.h"

namespace korvane {
namespace {

TEST(RemoteEndpointTest, HostAndPortMakeABaseAddressAndItsV1Path) {
    EXPECT_EQ(rawBaseURL(" localhost/ ", 11434), "http://localhost:11434");
    EXPECT_EQ(rawBaseURL("https://api.example.com/v1", 443), "https://api.example.com:443/v1");
    EXPECT_EQ(rawBaseURL("http://host:8080", 11434), "http://host:8080");
    EXPECT_EQ(rawBaseURL("http://host", 0), "http://host");
    EXPECT_EQ(rawBaseURL("", 80), "");

    const auto base = [](const char* raw) { return RemoteEndpoint{raw}.baseURL(); };
    EXPECT_EQ(base("localhost:1234"), "http://localhost:1234/v1");
    EXPECT_EQ(base("https://api.example.com/v1/"), "https://api.example.com/v1");
    EXPECT_EQ(base("https://example.com/openai/v1/x"), "https://example.com/openai/v1/x");
    EXPECT_EQ(base(" "), std::nullopt);
    EXPECT_EQ(base("http://"), std::nullopt);

    EXPECT_TRUE(RemoteEndpoint::isLoopback("http://127.0.0.1:8080"));
    EXPECT_TRUE(RemoteEndpoint::isLoopback("LOCALHOST:11434"));
    EXPECT_TRUE(RemoteEndpoint::isLoopback("http://[::1]:8080"));
    EXPECT_FALSE(RemoteEndpoint::isLoopback("http://studio.local:8080"));
}

TEST(RemoteEndpointTest, ServerRootHttpsAndUnencryptedTests) {
    struct Case {
        const char* host;
        std::int64_t port;
        const char* raw;
        std::optional<std::string> base;
        std::optional<std::string> root;
        bool https;
        bool unencrypted;
    };
    const Case cases[] = {
        {"127.0.0.1", 11434, "http://127.0.0.1:11434", "http://127.0.0.1:11434/v1",
         "http://127.0.0.1:11434/", false, false},
        {"https://openrouter.ai/api", 443, "https://openrouter.ai:443/api",
         "https://openrouter.ai:443/api/v1", "https://openrouter.ai:443/api/", true, false},
        {"127.0.0.1:1234", 11434, "http://127.0.0.1:1234", "http://127.0.0.1:1234/v1",
         "http://127.0.0.1:1234/", false, false},
        {"host", 70000, "http://host", "http://host/v1", "http://host/", false, true},
        {"  127.0.0.1///  ", 0, "http://127.0.0.1", "http://127.0.0.1/v1", "http://127.0.0.1/",
         false, false},
        {"127.0.0.1/v1/chat", 0, "http://127.0.0.1/v1/chat", "http://127.0.0.1/v1/chat",
         "http://127.0.0.1/v1/chat/", false, false},
        {"HTTPS://api.example.com", 0, "HTTPS://api.example.com", "HTTPS://api.example.com/v1",
         "HTTPS://api.example.com/", true, false},
        {"LOCALHOST", 8080, "http://LOCALHOST:8080", "http://LOCALHOST:8080/v1",
         "http://LOCALHOST:8080/", false, false},
        {"http://127.0.0.2", 0, "http://127.0.0.2", "http://127.0.0.2/v1", "http://127.0.0.2/",
         false, true},
        {" ", 11434, "", std::nullopt, std::nullopt, false, true},
        {"my server", 11434, "my server:11434", std::nullopt, std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        const RemoteEndpoint endpoint{rawBaseURL(c.host, c.port)};
        EXPECT_EQ(endpoint.rawBaseURL, c.raw) << c.host;
        EXPECT_EQ(endpoint.baseURL(), c.base) << c.host;
        EXPECT_EQ(endpoint.isValid(), c.base.has_value()) << c.host;
        EXPECT_EQ(endpoint.serverRoot(), c.root) << c.host;
        EXPECT_EQ(endpoint.usesHTTPS(), c.https) << c.host;
        EXPECT_EQ(endpoint.isUnencryptedRemote(), c.unencrypted) << c.host;
    }
}

TEST(RemoteEndpointTest, AddressLabelsOfServersAndClaudeCodeEngines) {
    const auto label = [](std::string host, std::int64_t port) {
        RemoteModel model;
        model.host = std::move(host);
        model.port = port;
        return remoteModelAddressLabel(model);
    };
    EXPECT_EQ(label("127.0.0.1", 1234), "127.0.0.1:1234");
    EXPECT_EQ(label("http://127.0.0.1:8080/", 11434), "127.0.0.1:8080");
    EXPECT_EQ(label("", 11434), ":11434");
    EXPECT_EQ(label(" http://my server/ ", 80), "my server:80");
    EXPECT_EQ(label("https://openrouter.ai/api", 443), "openrouter.ai:443");

    RemoteModel agent;
    agent.kind = RemoteModelKind::claudeCode;
    EXPECT_EQ(remoteModelAddressLabel(agent), "");
    agent.claude = nlohmann::json{{"folder", "/home/ann/projects/notes/"}};
    EXPECT_EQ(remoteModelAddressLabel(agent), "notes");
}

TEST(RemoteEndpointTest, EveryServerPresetNormalisesToItsV1Address) {
    for (const auto list :
         {RemoteModelTemplate::localServers(), RemoteModelTemplate::cloudProviders()}) {
        for (const auto& preset : list) {
            const RemoteEndpoint endpoint{rawBaseURL(preset.host, preset.port)};
            ASSERT_TRUE(endpoint.baseURL()) << preset.name;
            EXPECT_TRUE(endpoint.baseURL()->ends_with("/v1")) << preset.name;
            EXPECT_EQ(RemoteEndpoint::isLoopback(endpoint.rawBaseURL), !preset.requiresAPIKey)
                << preset.name;
            EXPECT_EQ(endpoint.usesHTTPS(), preset.requiresAPIKey) << preset.name;
        }
    }
    EXPECT_EQ(RemoteEndpoint{rawBaseURL(RemoteModelTemplate::named("Groq")->host, 443)}.baseURL(),
              "https://api.groq.com:443/openai/v1");
}

TEST(RemoteEndpointTest, LocalNetworkHosts) {
    for (const char* host : {"192.168.1.20", "10.0.0.5", "172.16.3.4", "172.31.0.1", "169.254.1.1",
                             "studio.local", "nas", "[fe80::1%en0]", "fd00::2"})
        EXPECT_TRUE(isLocalNetworkHost(host)) << host;
    for (const char* host : {"", "localhost", "app.localhost", "127.0.0.1", "203.0.113.7",
                             "172.32.0.1", "1.2.3", "256.1.1.1", "::1", "2001:db8::1"})
        EXPECT_FALSE(isLocalNetworkHost(host)) << host;
}

TEST(ChatProtocolTest, ReplyBudgetAndContextLengthDetection) {
    EXPECT_EQ(replyBudget(1000, 100, 0), 796);
    EXPECT_EQ(replyBudget(32768, 30000, 0), 1130);
    EXPECT_EQ(replyBudget(8192, 8000, 0), 512);
    EXPECT_EQ(replyBudget(200000, 1000, 0), 8192);
    EXPECT_EQ(replyBudget(std::nullopt, 0, 300), 2248);
    EXPECT_EQ(replyBudget(std::nullopt, 0, 9000), 8048);
    EXPECT_EQ(replyBudget(std::nullopt, 0, 9300), 8192);

    using Limit = std::optional<std::optional<std::int64_t>>;
    EXPECT_EQ(contextOverflowInBody("This model's maximum context length is 8192 tokens"),
              Limit(8192));
    EXPECT_EQ(contextOverflowInBody("error: n_ctx = 4096 exceeded"), Limit(4096));
    EXPECT_EQ(contextOverflowInBody("the prompt is too long"),
              Limit(std::optional<std::int64_t>()));
    EXPECT_EQ(contextOverflowInBody("Context Window: 0 left"),
              Limit(std::optional<std::int64_t>()));
    EXPECT_EQ(contextOverflowInBody("internal error"), std::nullopt);
    EXPECT_EQ(contextOverflowInBody("context length \xFF"), std::nullopt);

    EXPECT_EQ(estimatedTokenCount("abcd"), 1);
    EXPECT_EQ(estimatedTokenCount("\u4E2D\u6587"), 2);
    EXPECT_EQ(estimatedTokenCount("\xF0\x9F\x98\x80"), 2);  // 1.5 rounded up
    EXPECT_EQ(estimatedTokenCount({"abcd", ""}), 17);
}

}  // namespace
}  // namespace korvane
