// The program's forms of the tool services that are not built yet: each answers "not available"
// or empty at once, and keeps no trace of what it was asked.

#include <gtest/gtest.h>

#include "tools/timer/unavailable_timer_service.h"
#include "tools/battery/unavailable_battery_service.h"
#include "tools/unavailable_focus_service.h"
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

TEST(UnavailableToolServices, NeverStartACountdown) {
    UnavailableTimerService timer;
    timer.start(300);
    timer.toggle();
    EXPECT_FALSE(timer.countdown.get().has_value());
}

TEST(UnavailableToolServices, FocusModesAreMissingAndAPressFails) {
    UnavailableFocusService focus;
    std::vector<FocusOutcome> outcomes;
    const auto keep = [&](FocusOutcome outcome) { outcomes.push_back(outcome); };
    focus.request(FocusMode{}, keep);
    focus.serialized(FocusService::Intent::select(FocusMode{}), keep);
    focus.serialized(FocusService::Intent::press(), keep);
    EXPECT_EQ(outcomes, (std::vector<FocusOutcome>{{FocusOutcome::Missing{FocusMode{}}},
                                                   {FocusOutcome::Missing{FocusMode{}}},
                                                   {FocusOutcome::Failed{}}}));
}

}  // namespace
}  // namespace korvane
