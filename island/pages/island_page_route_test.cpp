#include "island/pages/island_page_route.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(IslandPageRouteTest, EachTabHasItsPageAndWhatItIsHanded) {
    struct Case {
        IslandTab tab;
        IslandPageRoute route;
    };
    using A = IslandPageActions;
    const Case cases[] = {
        {IslandTab::home, {"IslandHomePage", true, A::whole}},
        {IslandTab::chat, {"IslandChatPlaceholder", false, A::none}},
        {IslandTab::meetings, {"IslandMeetingsPlaceholder", false, A::none}},
        {IslandTab::reminders, {"IslandRemindersPlaceholder", false, A::none}},
        {IslandTab::displays, {"IslandDisplaysPage", false, A::displays}},
        {IslandTab::weather, {"IslandWeatherPage", false, A::openSettings}},
        {IslandTab::wallpaper, {"IslandWallpaperPage", true, A::wallpaper}},
        {IslandTab::colors, {"IslandColorsPage", false, A::colorPicker}},
        {IslandTab::clipboard, {"IslandClipboardPage", true, A::clipboard}},
        {IslandTab::apps, {"IslandAppsPage", true, A::appsDragging}},
        {IslandTab::downloads, {"IslandDownloadsPage", true, A::downloads}},
        {IslandTab::timer, {"IslandTimerPage", false, A::whole}},
        {IslandTab::notifications, {"IslandNotificationsPage", false, A::none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(islandTabRawValue(c.tab)));
        EXPECT_EQ(islandPageRoute(c.tab), c.route);
    }
    // Every page has a view of its own.
    for (IslandTab a : kAllIslandTabs) {
        for (IslandTab b : kAllIslandTabs) {
            if (a != b) {
                EXPECT_NE(islandPageRoute(a).view, islandPageRoute(b).view);
            }
        }
    }
}

}  // namespace
}  // namespace korvane
