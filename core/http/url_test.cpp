#include "core/http/url.h"

#include <gtest/gtest.h>

#include "core/testing/ctype_locale.h"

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

TEST(UrlParts, TheConnectionHostIsTheHostAsTheLibraryMapsIt) {
    struct Case {
        const char* url;
        std::optional<std::string> underUtf8;
        std::optional<std::string> underC;
    } cases[] = {
        {"https://１２７.０.０.１:631/", "127.0.0.1", std::nullopt},
        {"https://①②⑦.0.0.1/", "127.0.0.1", std::nullopt},
        {"https://127.0。0。1/", "127.0.0.1", std::nullopt},
        {"https://¹²⁷.0.0.1/", "127.0.0.1", std::nullopt},
        {"https://api.ⓛⓞⓒⓐⓛⓗⓞⓢⓣ/", "api.localhost", std::nullopt},
        {"https://%EF%BC%91%EF%BC%92%EF%BC%97.0.0.1/", "127.0.0.1", std::nullopt},
        {"https://münchen.de/", "xn--mnchen-3ya.de", std::nullopt},
        // Decoded after the library writes IPv4 numbers out: the resolver reads "127.1" too.
        {"https://%31%32%37.1/", "127.1", "127.1"},
        {"https://0x7f.1/", "127.0.0.1", "127.0.0.1"},
        {"https://Example.COM/a", "Example.COM", "Example.COM"},
        {"https://[::1]:8080/", "[::1]", "[::1]"},
        {"no scheme", std::nullopt, std::nullopt},
    };
    for (const char* locale : {"C.UTF-8", "C"}) {
        testing::CtypeLocale set(locale);
        ASSERT_TRUE(set.set()) << locale;
        for (const auto& c : cases) {
            EXPECT_EQ(urlConnectionHost(c.url),
                      std::string_view(locale) == "C" ? c.underC : c.underUtf8)
                << c.url << " under " << locale;
        }
    }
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
