#pragma once

// Reading the reply of the session-labelling prompt: the "Title:", "Summary:" and "Series:" lines
// a model was asked for, found however the model decorated them, and the series it named matched
// against the names the caller offered. Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// What the labelling job gives a saved session.
struct SessionSummary {
    std::string title;  // never empty
    std::optional<std::string> summary;
    // One of the caller's series names in the caller's own spelling; straight from the reply
    // (possibly empty) until matchSeries() has run.
    std::optional<std::string> series;

    bool operator==(const SessionSummary&) const = default;
};

// The first "title:", "summary:" and "series:" line each (keys found anywhere in a line, in any
// letter case; white space, "*", "_", quotes and back ticks trimmed from line and value). Without
// a title, the first line that holds no key is the title when it has at most 80 characters.
// None when no title is found.
std::optional<SessionSummary> parseSessionSummary(std::string_view reply);

// The candidate the reply's series names: the one equal to it as a label (tidied, composed and
// case-folded), else the only candidate the reply contains in any letter case. None for no text,
// "none", or no single match.
std::optional<std::string> matchSeries(const std::optional<std::string>& series,
                                       const std::vector<std::string>& candidates);

}  // namespace korvane
