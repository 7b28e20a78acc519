#pragma once

// The Home page's widget services as their tests make them, every one at rest, all on one
// counting main queue, over test settings: the island model of a 1440 x 900 display, the weather
// and the clipboard history switched on (the clipboard allowed), a connected calendar behind Up
// Next, and the stand-ins of the music, stopwatch, timer, keep-awake, keyboard lock, dictation,
// microphone, colour picker, battery and wallpaper services. context() hands them to a Home page
// model. Shared by the Home page benchmarks; each fills in what it measures.

#include <chrono>
#include <string>

#include "bench/testing/counting_scheduler.h"
#include "core/testing/temp_folder.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/island_widget_context.h"
#include "island/presentation/island_display.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/sim/display/color_sampler_sim.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/battery/unavailable_battery_service.h"
#include "tools/clipboard/testing/clipboard_history_stand.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keep_awake_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "tools/weather/weather_store.h"

namespace korvane::bench {

inline IslandMetrics homeMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

struct IslandHomeServices {
    IslandHomeServices() {
        settings.islandWeatherEnabled.set(true);
        settings.clipboardHistoryEnabled.set(true);
        clipboard.service.access.set(ClipboardAccess::allowed);
        calendarSource.setAuthorization(platform::CalendarAuthorization::granted);
        calendarEnabled.set(true);
        calendar.refreshAuthorization();
    }

    // A text clip first and last copied `ago`.
    Clip clipOf(const std::string& preview, Duration ago) {
        Clip clip;
        clip.id = Uuid::random();
        clip.kind = ClipKind::text;
        clip.firstCopiedAt = scheduler.clock().now() - ago;
        clip.lastCopiedAt = clip.firstCopiedAt;
        clip.preview = preview;
        clip.digest = std::string(32, '0');
        return clip;
    }

    IslandWidgetContext context() {
        return IslandWidgetContext{.settings = &settings,
                                   .nowPlaying = &music,
                                   .keepAwake = &keepAwake,
                                   .keyboardLock = &keyboardLock,
                                   .stopwatch = &stopwatch,
                                   .timer = &timer,
                                   .colorPicker = &colorPicker,
                                   .battery = &battery,
                                   .clipboard = &clipboard.service,
                                   .dictation = &dictation,
                                   .microphone = &microphone,
                                   .calendar = &calendar,
                                   .upNext = &upNext,
                                   .weather = &weather,
                                   .wallpaper = &wallpaper};
    }

    CountingScheduler scheduler;
    IslandModel model{homeMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::TempFolder temp;
    testing::NowPlayingServiceSim music;
    WeatherStore weather{settings, scheduler};
    platform::CalendarSourceSim calendarSource;
    platform::DefaultsDomainSim calendarDefaults{"bench-calendar"};
    Setting<bool> calendarEnabled{calendarDefaults, "calendarEnabled", false};
    Setting<std::vector<std::string>> watched{calendarDefaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{calendarSource, {calendarEnabled, watched}};
    UpNextService upNext{calendar, watched, scheduler};
    testing::ClipboardHistoryStand clipboard{
        scheduler, temp.path() / "Clipboard",
        ClipboardHistorySettings{settings.clipboardHistoryEnabled, settings.clipboardRetention}};
    testing::StopwatchServiceSim stopwatch;
    testing::TimerServiceSim timer;
    testing::KeepAwakeServiceSim keepAwake;
    testing::KeyboardLockServiceSim keyboardLock;
    DictationIndicator dictation{scheduler};
    testing::MicrophoneServiceSim microphone;
    platform::ColorSamplerSim sampler;
    ColorPickerService colorPicker{ColorPickerEnvironment{
        .sampler = &sampler,
        .preferences = [] { return ColorPickerPreferences{}; },
        .now = [] { return WallTime{}; },
    }};
    UnavailableBatteryService battery;
    testing::WallpaperServiceSim wallpaper;
    IslandActionsObject actions;
};

}  // namespace korvane::bench
