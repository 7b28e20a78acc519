#pragma once

// Conference links: the web address of an online meeting, found in an event's link, location or
// notes. A conference link is an http or https URL whose host is one of the meeting services'
// domains below or a subdomain of one (any other scheme never counts, so a link the user is
// offered to join always opens in a browser). Pure, any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The public domains under which the meeting services serve their links, in the order they are
// tested: Zoom, Google Meet, Microsoft Teams (work accounts), Microsoft Teams (personal
// accounts), Whereby, Webex, Amazon Chime, GoToMeeting, BlueJeans.
inline constexpr std::array<std::string_view, 9> kConferenceHosts = {
    "zoom.us",   "meet.google.com", "teams.microsoft.com", "teams.live.com", "whereby.com",
    "webex.com", "chime.aws",       "gotomeeting.com",     "bluejeans.com",
};

// True when `url` is an http or https URL on a conference host (case does not matter).
bool isConferenceURL(std::string_view url);

// The first conference link written in `text`, in text order; none when it holds none.
std::optional<std::string> conferenceURLIn(std::string_view text);

}  // namespace korvane
