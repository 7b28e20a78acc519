#pragma once

// IslandBandLayout: what the open island's band shows and how large, worked out before layout
// from the model's metrics and features and what the page content offers: the page tabs in their
// groups on the leading side (the assistant's button right after the Meetings tab), the status
// tabs and chrome buttons on the trailing side, and the sizing of each side. The band never drops
// an item for lack of room; it only shrinks them and may hide the battery reading. Pure values,
// any thread.

#include <optional>
#include <string_view>
#include <vector>

#include "island/layout/arrangement/island_band_sizing.h"
#include "island/island_features.h"
#include "island/presentation/island_metrics.h"
#include "island/island_tab.h"
#include "island/tools/island_tool.h"

namespace korvane {

// One button of the band: a page's tab, or a tool that stands in the band after its tab.
struct IslandBandItem {
    IslandTab tab = IslandTab::home;
    std::optional<IslandTool> tool;

    bool operator==(const IslandBandItem&) const = default;
};

// What the page content decides for the band.
struct IslandBandOffer {
    bool showsWeather = true;
    bool showsNotifications = true;
    // The island can be kept out of other programs' screen sharing (never on X11): otherwise the
    // band leaves the screen-sharing button out.
    bool screenSharingAvailable = false;
    // The battery reading's width when there is any battery; none without one.
    std::optional<double> batteryReadingWidth;
};

struct IslandBandLayout {
    // Width of each side: the band spans the content, leaving the housing and 12 on each side of
    // it clear.
    double sideWidth = 0;
    // The band's height, handed to the buttons that reach for it.
    double reach = 0;
    std::vector<std::vector<IslandBandItem>> groups;
    IslandBandSizing leading;
    // The trailing tabs in order (Apps, Downloads, System, Displays, Battery, Notifications).
    std::vector<IslandTab> trailingTabs;
    bool showsScreenSharing = false;
    IslandBandSizing trailing;

    static IslandBandLayout make(const IslandMetrics& metrics, const IslandFeatures& features,
                                 const IslandBandOffer& offer);

    bool operator==(const IslandBandLayout&) const = default;
};

// Whether the band offers the Notifications page: while the mirror keeps its list, and while the
// mirror is off, so that the page can offer to turn it on (the settings window has no Island pane
// yet); not while the mirror shows notifications without keeping them.
bool islandBandOffersNotifications(bool mirrorOn, bool keepsList);

// The tools of one band tab, shown right after it: the assistant after Meetings.
std::vector<IslandTool> islandBandToolsOf(IslandTab tab);

// The view that stands for a band item: the plain band tab, or the status button of the
// subsystem that owns the page or tool.
enum class IslandBandButtonView { tab, reminders, battery, weather, downloads, notifications, assistant };

IslandBandButtonView islandBandButtonView(const IslandBandItem& item);
// The view's stored name ("tab", "reminders", ...).
std::string_view islandBandButtonViewName(IslandBandButtonView view);

}  // namespace korvane
