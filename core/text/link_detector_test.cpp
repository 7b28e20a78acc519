#include "core/text/link_detector.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

std::vector<std::string> detectedUrls(std::string_view text) {
    std::vector<std::string> urls;
    for (const DetectedLink& link : detectLinks(text))
        urls.push_back(link.url);
    return urls;
}

TEST(LinkDetectorTest, FindsSchemeAndBareHostLinksInTextOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"", {}},
        {"Room 4, second floor", {}},
        {"https://zoom.us/j/123?pwd=x", {"https://zoom.us/j/123?pwd=x"}},
        {"Join: https://meet.google.com/abc-defg-hij.", {"https://meet.google.com/abc-defg-hij"}},
        {"(see https://example.com/a_(b))", {"https://example.com/a_(b)"}},
        {"(https://example.com/x)", {"https://example.com/x"}},
        {"<https://teams.microsoft.com/l/meetup-join/19%3a>",
         {"https://teams.microsoft.com/l/meetup-join/19%3a"}},
        {"\"http://a.example/x\", then ftp://files.example/y!",
         {"http://a.example/x", "ftp://files.example/y"}},
        {"zoom.us/j/42 or www.example.org", {"http://zoom.us/j/42", "http://www.example.org"}},
        {"agenda at example.com, notes in notes.txt", {"http://example.com"}},
        {"e.g. this, i.e. that", {}},
        {"mail ann@example.com or bob@zoom.us/j/1", {}},
        {"host:8080/path and localhost", {}},
        {"meet.example.com:443/room", {"http://meet.example.com:443/room"}},
        {"web link https://example.com then https://whereby.com/team",
         {"https://example.com", "https://whereby.com/team"}},
        {"https://", {}},
        {"Zoom:https://zoom.us/j/9", {"https://zoom.us/j/9"}},
        {"1https://x.example/y", {"https://x.example/y"}},
        {"tab\thttps://a.example/b\nnext", {"https://a.example/b"}},
        {"Büro: https://bü.example/ü", {"https://bü.example/ü"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectedUrls(c.text), c.urls) << c.text;
}

TEST(LinkDetectorTest, ReportsWhereEachLinkStandsInTheText) {
    const std::string text = "see zoom.us/j/1 and https://a.example/b.";
    const auto links = detectLinks(text);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(text.substr(links[0].offset, links[0].length), "zoom.us/j/1");
    EXPECT_EQ(text.substr(links[1].offset, links[1].length), "https://a.example/b");
}

}  // namespace
}  // namespace korvane
