#pragma once

// IslandAppNotification: another application's notification banner as the island shows it.
// `contentHeight` is the height in points its text takes on the island, which the island's notice
// layout builds on; the view side works it out with appNotificationContentHeight() from the line
// heights of the fonts in use. Plain value, any thread.

#include <functional>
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
    // The file of the icon the notification named for itself; empty: none.
    std::string icon{};

    bool operator==(const IslandAppNotification&) const = default;
};

// The default line heights in points of the fonts an app notification is set in: the title's
// (14-point semibold), the subtitle's (12.5-point semibold) and the body's (12.5-point regular).
struct AppNotificationLineHeights {
    double title = 0;
    double subtitle = 0;
    double body = 0;
};

// The height of the notification's text on the island: 16 points of margins, plus the title's
// line (rounded up) and 1 when there is a title, plus the subtitle's line and 1 when there is a
// subtitle, plus `bodyLines` body lines (each rounded up) and 1 when there is at least one.
double appNotificationContentHeight(const IslandAppNotification& notification,
                                    const AppNotificationLineHeights& lines);

// The icon a notification of that sender shows: the sending application's own, as `iconOfApp`
// finds it for its location, else the icon the notification named for itself (`ownIcon`); empty
// when neither is known, and the view draws its badge.
std::string appNotificationIcon(
    const std::optional<std::string>& appURL, const std::string& ownIcon,
    const std::function<std::string(const std::string& appLocation)>& iconOfApp);

}  // namespace korvane
