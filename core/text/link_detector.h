#pragma once

// detectLinks: the web links written in a piece of text (an event's location or notes), in text
// order. A link is either written with its scheme ("https://meet.example.com/abc", any scheme
// followed by "://") or as a bare host with a path or a known top-level domain ("zoom.us/j/1",
// "www.example.org"), which reads as "http://" plus the text. A link ends at white space, quotes
// or angle brackets; punctuation that closes a sentence is not part of it, and a closing
// parenthesis only when the link opened one. Addresses in mail form ("ann@example.com") are not
// links. Pure, any thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct DetectedLink {
    std::string url;         // the absolute URL text ("http://" added to a bare host)
    std::size_t offset = 0;  // where the link starts in the text, in bytes
    std::size_t length = 0;  // its length in the text, in bytes

    bool operator==(const DetectedLink&) const = default;
};

std::vector<DetectedLink> detectLinks(std::string_view text);

}  // namespace korvane
