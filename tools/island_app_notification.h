#pragma once

// IslandAppNotification: another application's notification banner as the island shows it.
// `contentHeight` is the height in points its text takes on the island, measured by the view side
// from the fonts in use, which the island's notice layout builds on. Plain value, any thread.

#include <optional>
#include <string>

namespace korvane {

struct IslandAppNotification {
    std::string id;  // the mirrored banner's id
    std::string appName;
    std::string title;
    std::string subtitle;
    std::string body;
    std::optional<std::string> appURL;
    int bodyLines = 0;  // body lines shown
    double contentHeight = 0;

    bool operator==(const IslandAppNotification&) const = default;
};

}  // namespace korvane
