#include "island/strip/island_activity_reading.h"

#include "assistant/coordinator/island_assistant_glance.h"
#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_services.h"
#include "island/strip/island_strip_content.h"
#include "meetings/services/meeting_soon_service.h"
#include "settings/app_settings.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/music/now_playing_service.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "tools/system/keyboard_lock_service.h"
#include "tools/system/microphone_service.h"
#include "tools/timer/timer_service.h"

namespace korvane {

IslandActivity readIslandActivity(const IslandActivitySources& s) {
    const auto& recorder = s.recorder.status.get();
    const Stopwatch& stopwatch = s.stopwatch.stopwatch.get();
    return {
        .dictationPhase = s.dictation.phase.get().kind,
        .ridudCarries = s.dictation.ridudCarries.get(),
        .dictationNeedsRoom = dictationNeedsRoom(s.dictation.style.get()),
        .recordingStrip = s.recorder.stripState().has_value(),
        // A finishing recorder has no strip, yet its file is on the way.
        .recordingResultPending = s.recorder.preview.get().has_value() ||
                                  recorder.kind == ScreenRecordingService::Status::Kind::finishing,
        .keyboardLocked = s.keyboardLock.isLocked(),
        .timer = s.timer.standing(),
        .screenshotStrip = s.screenshot.stripState.get().has_value(),
        .screenshotPreview = s.screenshot.preview.get().has_value(),
        .colorPreview = s.colorPicker.preview.get().has_value(),
        .assistantEnabled = s.settings.islandAssistantEnabled.get(),
        .assistantListening = !s.assistant.modes.get().empty(),
        .microphoneMuted = s.microphone.isMuted.get(),
        .stopwatchRunning = stopwatch.standing() == Stopwatch::Standing::running,
        .stopwatchBanked = stopwatch.standing() == Stopwatch::Standing::paused,
        .meetingSoonEnabled = s.settings.islandMeetingSoonEnabled.get(),
        .meetingSoonEvent = s.meetingSoon.event.get().has_value(),
        .nowPlayingEnabled = s.settings.islandNowPlayingEnabled.get(),
        .nowPlayingLive = s.nowPlaying.isLive.get(),
        .downloadOnRidud = s.downloads.glance.isOnRidud.get(),
    };
}

IslandActivitySources islandActivitySourcesOf(const IslandServices& s) {
    return {s.settings,   s.dictation,   s.recorder,  s.keyboardLock, s.timer,
            s.screenshot, s.colorPicker, s.assistant, s.microphone,   s.stopwatch,
            s.meetings,   s.nowPlaying,  s.downloads};
}

std::vector<Subscription> watchIslandActivity(const IslandServices& s,
                                              const std::function<void()>& changed) {
    std::vector<Subscription> watches;
    const auto watch = [&](auto& source) {
        watches.push_back(source.subscribe([changed](const auto&) { changed(); }));
    };
    watch(s.settings.islandPosition);
    watch(s.settings.islandAssistantEnabled);
    watch(s.settings.islandMeetingSoonEnabled);
    watch(s.settings.islandNowPlayingEnabled);
    watch(s.dictation.phase);
    watch(s.dictation.ridudCarries);
    watch(s.dictation.style);
    watch(s.recorder.status);
    watch(s.recorder.preview);
    watch(s.keyboardLock.session);
    watch(s.timer.countdown);
    watch(s.screenshot.stripState);
    watch(s.screenshot.preview);
    watch(s.colorPicker.preview);
    watch(s.assistant.modes);
    watch(s.microphone.isMuted);
    watch(s.stopwatch.stopwatch);
    watch(s.meetings.event);
    watch(s.nowPlaying.isLive);
    watch(s.downloads.glance.isOnRidud);
    return watches;
}

}  // namespace korvane
