#include "island/strip/island_activity_reading.h"

#include <gtest/gtest.h>

#include <functional>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/indicator/dictation_indicator.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"

namespace korvane {
namespace {

using DictationIndicatorPhase = DictationIndicator::Phase;
using RecorderStatus = ScreenRecordingService::Status;

// Every service idle and the island's strip settings off, so that each case turns on only what
// it names.
struct ActivityHarness {
    ActivityHarness() {
        settings.islandAssistantEnabled.set(false);
        settings.islandMeetingSoonEnabled.set(false);
        settings.islandNowPlayingEnabled.set(false);
    }

    IslandActivity read() const {
        return readIslandActivity({settings, dictation, recorder, keyboardLock, timer, screenshot,
                                   colorPicker, assistant, microphone, stopwatch, meetingSoon,
                                   nowPlaying, downloads});
    }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    DictationIndicator dictation{scheduler};
    testing::ScreenRecordingServiceSim recorder;
    testing::KeyboardLockServiceSim keyboardLock;
    testing::TimerServiceSim timer;
    testing::ScreenshotServiceSim screenshot;
    testing::ColorPickerServiceSim colorPicker;
    testing::IslandAssistantGlanceSim assistant;
    testing::MicrophoneServiceSim microphone;
    testing::StopwatchServiceSim stopwatch;
    testing::MeetingSoonServiceSim meetingSoon;
    testing::NowPlayingServiceSim nowPlaying;
    testing::DownloadsServiceSim downloads;
};

RecorderStatus recorderStatus(RecorderStatus::Kind kind) {
    RecorderStatus status;
    status.kind = kind;
    return status;
}

HUDStyle dictationStyle(void (*mark)(HUDStyle&)) {
    HUDStyle style;
    mark(style);
    return style;
}

TEST(IslandActivityReadingTest, EachServiceStateReadsAsItsOwnActivity) {
    const WallTime now = ManualScheduler::defaultStart();
    const struct {
        const char* name;
        std::function<void(ActivityHarness&)> set;
        std::function<void(IslandActivity&)> expect;
    } cases[] = {
        {"idle services and settings off", [](ActivityHarness&) {}, [](IslandActivity&) {}},
        {"dictation records without the ridud carrying it",
         [&](ActivityHarness& h) {
             h.dictation.phase.set(DictationIndicatorPhase::recording(now));
         },
         [](IslandActivity& a) { a.dictationPhase = DictationIndicatorPhase::Kind::recording; }},
        {"ridud carries dictation while it processes",
         [](ActivityHarness& h) {
             h.dictation.ridudCarries.set(true);
             h.dictation.phase.set(DictationIndicatorPhase::processing());
         },
         [](IslandActivity& a) {
             a.ridudCarries = true;
             a.dictationPhase = DictationIndicatorPhase::Kind::processing;
         }},
        {"voice edit needs room",
         [](ActivityHarness& h) {
             h.dictation.style.set(dictationStyle([](HUDStyle& s) { s.editing = true; }));
         },
         [](IslandActivity& a) { a.dictationNeedsRoom = true; }},
        {"labelled dictation needs room",
         [](ActivityHarness& h) {
             h.dictation.style.set(dictationStyle([](HUDStyle& s) { s.label = "German"; }));
         },
         [](IslandActivity& a) { a.dictationNeedsRoom = true; }},
        {"clean-up alone needs no room",
         [](ActivityHarness& h) {
             h.dictation.style.set(dictationStyle([](HUDStyle& s) { s.cleanup = true; }));
         },
         [](IslandActivity&) {}},
        {"recorder counts down",
         [](ActivityHarness& h) {
             h.recorder.status.set(recorderStatus(RecorderStatus::Kind::countingDown));
         },
         [](IslandActivity& a) { a.recordingStrip = true; }},
        {"recorder records",
         [](ActivityHarness& h) {
             h.recorder.status.set(recorderStatus(RecorderStatus::Kind::recording));
         },
         [](IslandActivity& a) { a.recordingStrip = true; }},
        {"recorder finishes its file",
         [](ActivityHarness& h) {
             h.recorder.status.set(recorderStatus(RecorderStatus::Kind::finishing));
         },
         [](IslandActivity& a) { a.recordingResultPending = true; }},
        {"recording preview waits",
         [](ActivityHarness& h) {
             h.recorder.preview.set(ScreenRecordingPreview{ScreenRecordingFailure{}});
         },
         [](IslandActivity& a) { a.recordingResultPending = true; }},
        {"keyboard locked",
         [&](ActivityHarness& h) {
             h.keyboardLock.session.set(
                 keyboardLockSession(KeyboardLockDuration::untilUnlocked, false, now));
         },
         [](IslandActivity& a) { a.keyboardLocked = true; }},
        {"timer runs",
         [&](ActivityHarness& h) {
             h.timer.countdown.set(Countdown{300, 300, Countdown::Running{now}});
         },
         [](IslandActivity& a) { a.timer = TimerStanding::running; }},
        {"timer paused",
         [](ActivityHarness& h) {
             h.timer.countdown.set(Countdown{300, 300, Countdown::Paused{42}});
         },
         [](IslandActivity& a) { a.timer = TimerStanding::paused; }},
        {"timer finished",
         [&](ActivityHarness& h) {
             h.timer.countdown.set(Countdown{300, 300, Countdown::Finished{now}});
         },
         [](IslandActivity& a) { a.timer = TimerStanding::finished; }},
        {"delayed screenshot counts down",
         [&](ActivityHarness& h) { h.screenshot.stripState.set(ScreenshotStripState{now}); },
         [](IslandActivity& a) { a.screenshotStrip = true; }},
        {"screenshot preview",
         [](ActivityHarness& h) {
             h.screenshot.preview.set(ScreenshotPreview{{ScreenshotPreview::Text{"42"}}});
         },
         [](IslandActivity& a) { a.screenshotPreview = true; }},
        {"colour preview",
         [&](ActivityHarness& h) {
             h.colorPicker.preview.set(PickedColor{Uuid::random(), now});
         },
         [](IslandActivity& a) { a.colorPreview = true; }},
        {"assistant setting on, nothing listening",
         [](ActivityHarness& h) { h.settings.islandAssistantEnabled.set(true); },
         [](IslandActivity& a) { a.assistantEnabled = true; }},
        {"assistant listens with its setting off",
         [](ActivityHarness& h) { h.assistant.modes.set({AssistantMode::chat}); },
         [](IslandActivity& a) { a.assistantListening = true; }},
        {"microphone muted", [](ActivityHarness& h) { h.microphone.isMuted.set(true); },
         [](IslandActivity& a) { a.microphoneMuted = true; }},
        {"stopwatch runs with banked time",
         [&](ActivityHarness& h) {
             h.stopwatch.stopwatch.set({12, 40.0});
         },
         [](IslandActivity& a) { a.stopwatchRunning = true; }},
        {"stopwatch stopped with banked time",
         [](ActivityHarness& h) {
             h.stopwatch.stopwatch.set({12, std::nullopt});
         },
         [](IslandActivity& a) { a.stopwatchBanked = true; }},
        {"stopwatch stopped with nothing banked",
         [](ActivityHarness& h) {
             h.stopwatch.stopwatch.set({0, std::nullopt});
         },
         [](IslandActivity&) {}},
        {"meeting soon setting on, no event",
         [](ActivityHarness& h) { h.settings.islandMeetingSoonEnabled.set(true); },
         [](IslandActivity& a) { a.meetingSoonEnabled = true; }},
        {"meeting soon event with its setting off",
         [&](ActivityHarness& h) {
             CalendarEvent standup;
             standup.seriesID = "standup";
             standup.start = now;
             h.meetingSoon.event.set(standup);
         },
         [](IslandActivity& a) { a.meetingSoonEvent = true; }},
        {"now playing setting on, no player",
         [](ActivityHarness& h) { h.settings.islandNowPlayingEnabled.set(true); },
         [](IslandActivity& a) { a.nowPlayingEnabled = true; }},
        {"player live with now playing off",
         [](ActivityHarness& h) { h.nowPlaying.isLive.set(true); },
         [](IslandActivity& a) { a.nowPlayingLive = true; }},
        {"download on the ridud",
         [](ActivityHarness& h) { h.downloads.glance.isOnRidud.set(true); },
         [](IslandActivity& a) { a.downloadOnRidud = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActivityHarness harness;
        c.set(harness);
        IslandActivity expected;
        c.expect(expected);
        EXPECT_EQ(harness.read(), expected);
    }
}

}  // namespace
}  // namespace korvane
