#include "core/http/http_request.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(HttpRequest, ByteRangeValuesFollowTheRangeHeaderSyntax) {
    struct Case {
        std::uint64_t first;
        std::optional<std::uint64_t> last;
        const char* expected;
    } cases[] = {
        {0, std::nullopt, "bytes=0-"},
        {1024, std::nullopt, "bytes=1024-"},
        {10, 19, "bytes=10-19"},
        {7, 7, "bytes=7-7"},
        {5'000'000'000ull, 5'000'000'999ull, "bytes=5000000000-5000000999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(byteRangeValue(c.first, c.last), c.expected);
}

TEST(HttpRequest, SetByteRangeReplacesAnEarlierRangeOfAnyCaseAndKeepsOtherHeaders) {
    HttpRequest request;
    request.headers = {{"range", "bytes=0-"}, {"If-Range", "\"v1\""}, {"RANGE", "bytes=1-"}};
    request.setByteRange(100, 199);
    EXPECT_EQ(request.headers.entries(),
              (std::vector<HttpHeader>{{"Range", "bytes=100-199"}, {"If-Range", "\"v1\""}}));
}

TEST(HttpHeaders, LooksUpNamesWithoutCaseAndKeepsRepeatedFieldsInOrder) {
    HttpHeaders headers;
    headers.add("Set-Cookie", "a=1");
    headers.add("Content-Type", "text/plain");
    headers.add("set-cookie", "b=2");
    EXPECT_EQ(headers.value("content-TYPE"), "text/plain");
    EXPECT_EQ(headers.value("SET-COOKIE"), "a=1");
    EXPECT_EQ(headers.values("Set-Cookie"), (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_FALSE(headers.value("Content-Length").has_value());
    headers.remove("SET-cookie");
    EXPECT_EQ(headers.size(), 1u);
    EXPECT_FALSE(headers.contains("Set-Cookie"));
}

}  // namespace
}  // namespace korvane
