// The program's forms of the tool services a desktop may lack: each answers "not available" or
// empty at once, and keeps no trace of what it was asked.

#include <gtest/gtest.h>

#include "tools/battery/unavailable_battery_service.h"
#include "tools/unavailable_notification_banner_watcher.h"
#include "tools/wallpaper/unavailable_wallpaper_service.h"

namespace korvane {
namespace {

TEST(UnavailableToolServices, AnswerAtOnceThatNothingCanBeDone) {
    UnavailableNotificationBannerWatcher banners;
    std::optional<bool> pressed;
    banners.press("banner", [&](bool done) { pressed = done; });
    EXPECT_EQ(pressed, false);

    UnavailableBatteryService battery;
    battery.refresh();
    EXPECT_FALSE(battery.hasAnyBattery());

    UnavailableWallpaperService wallpaper;
    EXPECT_FALSE(wallpaper.addFolders({"/home/ann/Pictures"}).has_value());
    EXPECT_FALSE(wallpaper.addPictures({"/home/ann/Pictures/a.png"}).has_value());
    EXPECT_FALSE(wallpaper.use(WallpaperItem{}, WallpaperTarget{}, true));
}

}  // namespace
}  // namespace korvane
