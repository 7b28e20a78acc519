#include "core/http/url.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(UrlOrigin, KeepsOnlySchemeHostAndPort) {
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"https://example.com/models/a.bin?token=abc", "https://example.com:443"},
        {"http://alice:s3cret@proxy.example:3128", "http://proxy.example:3128"},
        {"alice:s3cret@proxy.example:3128", "http://proxy.example:3128"},
        {"socks5://bob:pw@[::1]:1080", "socks5://[::1]:1080"},
        {"HTTP://Example.COM:8080/#frag", "http://Example.COM:8080"},
        {"http://alice:p%40ss@host.example:1", "http://host.example:1"},
        {"", "<invalid address>"},
        {"http://", "<invalid address>"},
        {"http://alice:pw@ bad host/", "<invalid address>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redactedOrigin(c.url), c.expected) << c.url;
}

TEST(UrlOrigin, CredentialsComeRawAndDecoded) {
    EXPECT_EQ(urlCredentials("http://alice:p%40ss@host.example:1"),
              (std::vector<std::string>{"alice", "p%40ss", "p@ss"}));
    EXPECT_EQ(urlCredentials("bob:pw@proxy.example:3128"), (std::vector<std::string>{"bob", "pw"}));
    EXPECT_TRUE(urlCredentials("https://example.com/a").empty());
}

TEST(UrlParts, PathOfAnAbsoluteUrl) {
    EXPECT_EQ(urlPath("https://hub.example:8443/api/models/a/b/tree/main?cursor=2"),
              "/api/models/a/b/tree/main");
    EXPECT_EQ(urlPath("https://hub.example"), "/");
    EXPECT_EQ(urlPath("not a url"), std::nullopt);
    EXPECT_EQ(urlPath("/relative/only"), std::nullopt);
}

TEST(UrlParts, PartsAsWritten) {
    const auto parts = urlParts("HTTP://[::1]:8080/v1?q");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "http");
    EXPECT_EQ(parts->host, "[::1]");
    EXPECT_EQ(parts->port, "8080");
    EXPECT_EQ(parts->path, "/v1");
    EXPECT_EQ(urlParts("http://studio.local")->port, std::nullopt);
    EXPECT_EQ(urlParts("http://"), std::nullopt);
    EXPECT_EQ(urlParts("no scheme"), std::nullopt);
}

TEST(UrlParts, ReferencesResolveAgainstTheirBase) {
    struct Case {
        const char* base;
        const char* reference;
        std::optional<std::string> expected;
    } cases[] = {
        {"https://hub.example/a/b?x=1", "https://cdn.example/f.bin", "https://cdn.example/f.bin"},
        {"https://hub.example/a/b?x=1", "/c/d", "https://hub.example/c/d"},
        {"https://hub.example/a/b", "c", "https://hub.example/a/c"},
        {"https://hub.example/a/b", "../c?y=2", "https://hub.example/c?y=2"},
        {"not a url", "/c", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvedUrl(c.base, c.reference), c.expected) << c.base << " + " << c.reference;
}

}  // namespace
}  // namespace korvane
