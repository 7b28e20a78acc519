// The desktop's banner windows kept out of sight exactly while the island shows every banner they
// hold: one banner the island leaves to the desktop brings them back, until the desktop has shown
// none; a banner given back, or all of them, shows again.

#include "tools/hiding_notification_banner_watcher.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/sim/windows/notification_banner_windows_sim.h"

namespace korvane {
namespace hiding_notification_banner_watcher_test {

TEST(HidingNotificationBannerWatcherTest, BannersHideOnlyWhileTheIslandTookEveryOneShown) {
    platform::NotificationBannerWindowsSim windows;
    std::optional<HidingNotificationBannerWatcher> watcher(windows);
    EXPECT_FALSE(windows.hidden);

    watcher->met("mail", true);
    EXPECT_TRUE(windows.hidden) << "the island's copy shows: the desktop's banner goes";
    windows.show(true);
    watcher->met("kept", false);
    EXPECT_FALSE(windows.hidden) << "an app that stays in the corner lost its banner";
    watcher->met("chat", true);
    EXPECT_FALSE(windows.hidden) << "the kept banner went with the next one taken";

    // Once the desktop shows no banner, those it showed are gone.
    windows.show(false);
    watcher->met("chat2", true);
    EXPECT_TRUE(windows.hidden);
    watcher->release("chat2");
    EXPECT_FALSE(windows.hidden) << "a banner given back stayed out of sight";
    watcher->release("unknown");
    EXPECT_FALSE(windows.hidden);

    windows.show(false);
    watcher->met("mail2", true);
    ASSERT_TRUE(windows.hidden);
    watcher->releaseAll();
    EXPECT_FALSE(windows.hidden) << "mirroring stopped, the banner stayed out of sight";

    watcher->met("mail3", true);
    ASSERT_TRUE(windows.hidden);
    bool pressed = true;
    watcher->press("mail3", [&](bool reached) { pressed = reached; });
    EXPECT_FALSE(pressed) << "a banner window cannot be pressed";
    watcher.reset();
    EXPECT_FALSE(windows.hidden) << "the program's end kept the banners out of sight";
}

}  // namespace hiding_notification_banner_watcher_test
}  // namespace korvane
