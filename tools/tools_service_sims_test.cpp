// The tools' service sims stand in for the real services in the island's tests and headless runs:
// they must record what the island asks and publish what a real service would.

#include <gtest/gtest.h>

#include "tools/apps/testing/app_launcher_service_sim.h"
#include "tools/camera_mirror/testing/camera_mirror_controller_sim.h"
#include "tools/displays/testing/displays_service_sim.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/music/testing/media_key_service_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/screen_cleaning/testing/screen_cleaning_controller_sim.h"
#include "tools/shazam/testing/shazam_service_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keep_awake_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/system_monitor/testing/system_monitor_service_sim.h"
#include "tools/battery/testing/battery_service_sim.h"
#include "tools/testing/focus_service_sim.h"
#include "tools/testing/notification_banner_watcher_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"

namespace korvane {
namespace {

const WallTime kStart = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};

TEST(ToolsServiceSims, TimedToolsPublishTheirSessions) {
    testing::KeepAwakeServiceSim keepAwake;
    keepAwake.now = kStart;
    keepAwake.staysActive.set(true);
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::oneHour));
    EXPECT_TRUE(keepAwake.isActive());
    EXPECT_EQ(keepAwake.session.get()->endsAt, kStart + std::chrono::hours(1));
    EXPECT_TRUE(keepAwake.keepsActive.get());
    keepAwake.startAnswer = false;
    EXPECT_FALSE(keepAwake.start(KeepAwakeDuration::untilStopped));
    EXPECT_FALSE(keepAwake.isActive());

    testing::KeyboardLockServiceSim keyboard;
    ASSERT_TRUE(keyboard.lock(KeyboardLockDuration::untilUnlocked, true));
    EXPECT_TRUE(keyboard.isLocked());
    EXPECT_TRUE(keyboard.session.get()->cleansScreen);
    keyboard.unlock();
    EXPECT_FALSE(keyboard.isLocked());

    testing::TimerServiceSim timer;
    timer.now = kStart;
    EXPECT_EQ(timer.standing(), TimerStanding::off);
    timer.toggle();
    EXPECT_EQ(timer.standing(), TimerStanding::running);
    EXPECT_EQ(timer.countdown.get()->asked, 300);

    testing::StopwatchServiceSim stopwatch;
    stopwatch.toggle();
    EXPECT_EQ(stopwatch.stopwatch.get().standing(), Stopwatch::Standing::running);
    EXPECT_EQ(stopwatch.anchorRefreshes, 1);
}

TEST(ToolsServiceSims, HooksCarryWhatTheServicesPost) {
    // The downloads' post hook carries an island notice: its case is in the island's download
    // actions test, where the notice is defined.
    testing::DownloadsServiceSim downloads;
    bool trashed = false;
    downloads.moveToTrashAnswer = false;
    DownloadItem item;
    item.url = "file:///a";
    downloads.moveToTrash(item, [&](bool done) { trashed = done; });
    EXPECT_FALSE(trashed);
    EXPECT_EQ(downloads.trashed.size(), 1u);

    testing::MediaKeyServiceSim mediaKeys;
    std::vector<IslandLevel> levels;
    mediaKeys.show = [&](const IslandLevel& level) { levels.push_back(level); };
    mediaKeys.press(IslandLevel{IslandLevel::Kind::brightness(), 0.5, false});
    EXPECT_EQ(levels.size(), 1u);

    testing::FocusServiceSim focus;
    std::optional<FocusOutcome> outcome;
    focus.answer = FocusOutcome{FocusOutcome::On{"Work"}};
    focus.serialized(FocusService::Intent::press(), [&](FocusOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, FocusOutcome{FocusOutcome::On{"Work"}});
    EXPECT_TRUE(focus.intents.at(0).isPress());
}

TEST(ToolsServiceSims, EveryServiceHasASim) {
    testing::AppLauncherServiceSim apps;
    testing::BatteryServiceSim battery;
    testing::CameraMirrorControllerSim mirror;
    testing::DisplaysServiceSim displays;
    testing::MicrophoneServiceSim microphone;
    testing::NotificationBannerWatcherSim banners;
    testing::NowPlayingServiceSim nowPlaying;
    testing::ScreenCleaningControllerSim cleaning;
    testing::ShazamServiceSim shazam;
    testing::SystemMonitorServiceSim monitor;
    testing::WallpaperServiceSim wallpaper;

    apps.startObserving();
    apps.closePicker();
    EXPECT_EQ(apps.calls, (std::vector<std::string>{"startObserving", "closePicker"}));
    battery.refresh();
    EXPECT_EQ(battery.refreshes, 1);
    mirror.show(std::nullopt, {100, 875});
    mirror.show(std::nullopt, {0, 0});
    EXPECT_EQ(mirror.shown.size(), 1u) << "a second show of an open mirror does nothing";
    displays.turnOffAnswer = std::nullopt;
    EXPECT_EQ(displays.turnOff(2), std::nullopt);
    microphone.mute();
    EXPECT_TRUE(microphone.isMuted.get());
    bool pressed = true;
    banners.press("b1", [&](bool ok) { pressed = ok; });
    EXPECT_FALSE(pressed);
    nowPlaying.setPollRate(NowPlayingPollRate::open);
    EXPECT_EQ(nowPlaying.pollRate(), NowPlayingPollRate::none);
    nowPlaying.activate();
    EXPECT_EQ(nowPlaying.pollRate(), NowPlayingPollRate::open);
    cleaning.start();
    EXPECT_EQ(cleaning.starts, 1);
    shazam.listen();
    EXPECT_EQ(shazam.status.get(), ShazamService::Status::listening);
    wallpaper.useAnswer = false;
    EXPECT_FALSE(wallpaper.use(WallpaperItem{.url = "file:///w1.png", .name = "w1"},
                               WallpaperTarget::all(), true));
    {
        const Subscription run = monitor.monitor();
        EXPECT_EQ(monitor.heldRuns, 1);
    }
    EXPECT_EQ(monitor.heldRuns, 0);
    EXPECT_EQ(monitor.runs, 1);
}

}  // namespace
}  // namespace korvane
