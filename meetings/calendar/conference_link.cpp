#include "meetings/calendar/conference_link.h"

#include "core/text/ascii_text.h"
#include "core/text/link_detector.h"
#include "core/http/url.h"

namespace korvane {

bool isConferenceURL(std::string_view url) {
    const auto parts = urlParts(url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https"))
        return false;
    const std::string host = asciiLowercased(parts->host);
    for (const std::string_view domain : kConferenceHosts) {
        if (host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                               host[host.size() - domain.size() - 1] == '.'))
            return true;
    }
    return false;
}

std::optional<std::string> conferenceURLIn(std::string_view text) {
    for (DetectedLink& link : detectLinks(text)) {
        if (isConferenceURL(link.url))
            return std::move(link.url);
    }
    return std::nullopt;
}

}  // namespace korvane
