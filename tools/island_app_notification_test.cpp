#include "tools/island_app_notification.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandAppNotification, ContentHeightAddsEachShownLineRoundedUp) {
    const AppNotificationLineHeights lines{16.7, 14.9, 14.9};
    const struct {
        const char* name;
        const char* title;
        const char* subtitle;
        int bodyLines;
        double height;
    } cases[] = {
        {"nothing but margins", "", "", 0, 16},
        {"title", "Ann", "", 0, 16 + 17 + 1},
        {"title and subtitle", "Ann", "Lunch", 0, 16 + 17 + 1 + 15 + 1},
        {"title and two body lines", "Ann", "", 2, 16 + 17 + 1 + 15 * 2 + 1},
        {"all of it", "Ann", "Lunch", 3, 16 + 17 + 1 + 15 + 1 + 15 * 3 + 1},
        {"body without a title", "", "", 1, 16 + 15 + 1},
    };
    for (const auto& c : cases) {
        IslandAppNotification notification;
        notification.title = c.title;
        notification.subtitle = c.subtitle;
        notification.body = "Are we still on?";
        notification.bodyLines = c.bodyLines;
        EXPECT_EQ(appNotificationContentHeight(notification, lines), c.height) << c.name;
    }
}

}  // namespace
}  // namespace korvane
