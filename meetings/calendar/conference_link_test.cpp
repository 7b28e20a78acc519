#include "meetings/calendar/conference_link.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ConferenceLinkTest, OnlyWebLinksOnAMeetingServiceDomainOrItsSubdomainsCount) {
    const std::pair<const char*, bool> cases[] = {
        {"https://zoom.us/j/123", true},
        {"https://acme.zoom.us/j/123", true},
        {"HTTPS://ACME.ZOOM.US/j/1", true},
        {"http://meet.google.com/abc-defg-hij", true},
        {"https://teams.microsoft.com/l/meetup-join/x", true},
        {"https://teams.live.com/meet/1", true},
        {"https://whereby.com/team", true},
        {"https://acme.webex.com/meet/ann", true},
        {"https://chime.aws/1234567890", true},
        {"https://global.gotomeeting.com/join/1", true},
        {"https://bluejeans.com/123", true},
        {"https://notzoom.us/j/1", false},
        {"https://zoom.us.example.com/j/1", false},
        {"https://example.com/zoom.us", false},
        {"zoommtg://zoom.us/join?confno=1", false},
        {"ftp://zoom.us/j/1", false},
        {"javascript://zoom.us/%0aalert(1)", false},
        {"mailto:ann@zoom.us", false},
        {"https:///j/1", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& [url, conference] : cases)
        EXPECT_EQ(isConferenceURL(url), conference) << url;
}

TEST(ConferenceLinkTest, TheFirstConferenceLinkInTextOrderWins) {
    EXPECT_EQ(conferenceURLIn("Agenda https://example.com/a then https://zoom.us/j/1 or "
                              "https://meet.google.com/x"),
              "https://zoom.us/j/1");
    EXPECT_EQ(conferenceURLIn("dial in via zoom.us/j/77."), "http://zoom.us/j/77");
    EXPECT_EQ(conferenceURLIn("Room 4"), std::nullopt);
    EXPECT_EQ(conferenceURLIn(""), std::nullopt);
}

}  // namespace
}  // namespace korvane
