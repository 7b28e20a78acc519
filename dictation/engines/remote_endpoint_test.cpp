#include "dictation/engines/remote_endpoint.h"

#include <gtest/gtest.h>

#include "dictation/engines/openai_chat_protocol.h"
#include "dictation/engines/token_estimate.h"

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
