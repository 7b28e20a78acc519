// The drawn ridud's view model: the resting island's size and outline on the display it serves.

#include "island/views/shell/stand_in/island_stand_in_ridud_view_model.h"

#include <gtest/gtest.h>

#include <chrono>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_metrics.h"
#include "island/strip/island_activity.h"
#include "island/views/assistant/island_assistant_view_model.h"
#include "island/views/dictation/island_dictation_view_model.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/meetings/prompt/island_meeting_soon_model.h"
#include "island/views/microphone/island_microphone_strip_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/record/island_recording_card_view_model.h"
#include "island/views/screenshots/island_screenshot_card_view_model.h"
#include "island/views/stopwatch/island_stopwatch_view_model.h"
#include "island/views/system_tools/island_keyboard_lock_strip_model.h"
#include "island/views/timer/island_timer_view_model.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"

namespace korvane {
namespace {

// A display with the drawn housing at the top centre.
IslandMetrics drawnHousingAtTop() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.standInRidud = Rect{637.5, 871.5, 165, 28.5};
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

TEST(IslandStandInRidudViewModelTest, DrawsTheRestingIslandOfTheDisplaysShapeAndEdge) {
    struct Case {
        const char* name;
        IslandShapeStyle shape;
        IslandEdge edge;
        double width, height, ear, attachedRadius, freeRadius;
        bool attachedAtTop;
    };
    // The drawn housing keeps the resting housing outline: square at the attached edge, rounded
    // at the free one. The pill rounds every corner alike; at the bottom edge it stands upside
    // down.
    const Case cases[] = {
        {"drawn housing at the top", IslandShapeStyle::ridud, IslandEdge::top, 165, 28.5, 0, 0, 9,
         true},
        {"pill at the top", IslandShapeStyle::pill, IslandEdge::top, 180, 32, 0, 16, 16, true},
        {"pill at the bottom", IslandShapeStyle::pill, IslandEdge::bottom, 180, 32, 0, 16, 16,
         false},
    };
    for (const Case& c : cases) {
        IslandDisplay display;
        display.frame = {0, 0, 1440, 900};
        display.menuBarHeight = 24;
        display.edge = c.edge;
        display.standInRidud = Rect{637.5, 871.5, 165, 28.5};
        const IslandStandInRidudViewModel viewModel(
            IslandMetrics::make(display, c.shape, 0, 0, true), {});
        EXPECT_EQ(viewModel.islandWidth(), c.width) << c.name;
        EXPECT_EQ(viewModel.islandHeight(), c.height) << c.name;
        EXPECT_EQ(viewModel.ear(), c.ear) << c.name;
        EXPECT_EQ(viewModel.attachedRadius(), c.attachedRadius) << c.name;
        EXPECT_EQ(viewModel.freeRadius(), c.freeRadius) << c.name;
        EXPECT_EQ(viewModel.attachedAtTop(), c.attachedAtTop) << c.name;
    }
}

TEST(IslandStandInRidudViewModelTest, FollowsTheActivityAndSaysWhenItsLookChanges) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    int changes = 0;
    QObject::connect(&viewModel, &IslandStandInRidudViewModel::lookChanged, [&] { ++changes; });
    viewModel.keepSubscriptions({});
    EXPECT_EQ(viewModel.windowWidth(), 281);
    EXPECT_EQ(viewModel.windowHeight(), 58.5);
    EXPECT_FALSE(viewModel.stripShown());

    activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
    activity.ridudCarries = true;
    viewModel.refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(viewModel.stripShown());
    EXPECT_EQ(viewModel.stripSymbol(), QStringLiteral("mic.fill"));
    EXPECT_EQ(viewModel.islandWidth(), 241);
    EXPECT_TRUE(viewModel.stripLeading()) << "the strip keeps clear of the drawn housing";

    viewModel.refresh();
    EXPECT_EQ(changes, 1) << "the same look is not announced again";
    activity = {};
    viewModel.refresh();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(viewModel.islandWidth(), 165);
}

TEST(IslandStandInRidudViewModelTest, CarriesTheSongStripItselfAndOtherStripsAsTheirSymbol) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    testing::NowPlayingServiceSim nowPlaying;
    nowPlaying.track.set(NowPlayingTrack{"Blue Hour", "", "", 200.0});
    viewModel.carrySongs(std::make_unique<IslandSongStripModel>(&nowPlaying, nullptr, false));

    activity.nowPlayingEnabled = activity.nowPlayingLive = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl("qrc:/qt/qml/Korvane/Island/IslandSongStripSlot.qml"));
    EXPECT_EQ(viewModel.song()->name(), "Blue Hour");
    // A strip of another kind, here over the song, shows its symbol.
    activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
    activity.ridudCarries = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl());
    EXPECT_EQ(viewModel.stripSymbol(), QStringLiteral("mic.fill"));
}

TEST(IslandStandInRidudViewModelTest, CarriesTheLockedKeyboardsAndTheMutedMicrophonesStrips) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    testing::KeyboardLockServiceSim keyboardLock;
    testing::MicrophoneServiceSim microphone;
    activity.ridudCarries = true;
    activity.keyboardLocked = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryKeyboardLock(
        std::make_unique<IslandKeyboardLockStripModel>(keyboardLock, queue));
    viewModel.carryMicrophone(std::make_unique<IslandMicrophoneStripModel>(microphone, nullptr));
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandKeyboardLockStripSlot.qml"));
    activity.keyboardLocked = false;
    activity.microphoneMuted = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandMicrophoneStripSlot.qml"));
}

// Folded with a timer running, the drawn ridud shows the timer's own strip, its ring and the time
// left, where it showed only the timer's symbol.
TEST(IslandStandInRidudViewModelTest, CarriesTheRunningTimersStripWithItsTimeLeft) {
    IslandActivity activity;
    bool islandOpen = false;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; },
                                           [&islandOpen] { return islandOpen; }});
    ManualScheduler queue;
    testing::TimerServiceSim timer;
    timer.now = queue.now();
    timer.start(300);
    activity.timer = TimerStanding::running;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryTimer(timer, queue);
    EXPECT_EQ(viewModel.stripSource(), QUrl("qrc:/qt/qml/Korvane/Island/IslandTimerStripSlot.qml"));
    ASSERT_NE(viewModel.timer(), nullptr);
    EXPECT_EQ(viewModel.timer()->timeText(), "5:00");
    EXPECT_GT(viewModel.timer()->ringFraction(), 0.99);
    EXPECT_TRUE(viewModel.stripRead());
    islandOpen = true;
    viewModel.refresh();
    EXPECT_FALSE(viewModel.stripRead()) << "under the open island its own strip is read";
}

// Folded with the stopwatch running, the drawn ridud shows the stopwatch's own strip with the
// time so far, where it showed only a dimmed symbol.
TEST(IslandStandInRidudViewModelTest, CarriesTheRunningStopwatchsStripWithItsTime) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    testing::StopwatchServiceSim stopwatch;
    stopwatch.toggle();
    stopwatch.now = 65;
    activity.stopwatchRunning = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryStopwatch(stopwatch, queue);
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandStopwatchStripSlot.qml"));
    ASSERT_NE(viewModel.stopwatch(), nullptr);
    EXPECT_EQ(viewModel.stopwatch()->timeText(), "1:05");
}

// A timed screenshot counting down: the drawn ridud shows the countdown's strip with the seconds
// left, where it showed only the camera symbol.
TEST(IslandStandInRidudViewModelTest, CarriesTheScreenshotCountdownWithItsSecondsLeft) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    testing::ScreenshotServiceSim screenshot;
    screenshot.stripState.set(ScreenshotStripState{queue.now() + std::chrono::seconds(3)});
    activity.screenshotStrip = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryScreenshot(screenshot, queue);
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandScreenshotStripSlot.qml"));
    ASSERT_NE(viewModel.screenshotCard(), nullptr);
    EXPECT_EQ(viewModel.screenshotCard()->stripText(), "3");
    queue.advanceBy(std::chrono::milliseconds(1250));
    EXPECT_EQ(viewModel.screenshotCard()->stripText(), "2");
}

// A dictation on the drawn ridud shows its own strip (the voice bars and the time so far, the
// thinking dots, the tick) where it showed only a dimmed microphone, and a wide dictation's
// badge row under the strip's row.
TEST(IslandStandInRidudViewModelTest, CarriesTheDictationsStripWithAWideOnesBadgeRow) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    DictationIndicator indicator(queue);
    indicator.ridudCarries.set(true);
    indicator.phase.set(DictationIndicator::Phase::recording(queue.now()));
    activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
    activity.ridudCarries = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryDictation(indicator, {}, queue);
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandDictationStripSlot.qml"));
    ASSERT_NE(viewModel.dictation(), nullptr);
    EXPECT_EQ(viewModel.dictation()->phase(), IslandDictationViewModel::Recording);
    EXPECT_EQ(viewModel.badgeRow(), 0) << "a plain dictation has no badge row";

    activity.dictationNeedsRoom = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.badgeRow(), 30) << "a labelled dictation's badge row";
    indicator.phase.set(DictationIndicator::Phase::processing());
    EXPECT_EQ(viewModel.dictation()->phase(), IslandDictationViewModel::Processing);
}

// A download in progress shown on the ridud: the drawn ridud shows the downloads' ring, where it
// showed only the arrow symbol.
TEST(IslandStandInRidudViewModelTest, CarriesTheDownloadsRingWhileAFileArrives) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    testing::DownloadsServiceSim downloads;
    downloads.activity.set(DownloadActivity{.count = 1, .fraction = 0.25});
    activity.downloadOnRidud = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryDownloads(downloads);
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandDownloadStripSlot.qml"));
    ASSERT_NE(viewModel.downloadActivity(), nullptr);
    EXPECT_TRUE(viewModel.downloadActivity()->running());
    EXPECT_DOUBLE_EQ(viewModel.downloadActivity()->fraction(), 0.25);
}

// A screen recording running: the drawn ridud shows the recording's strip with its clock, where
// it showed only the record symbol.
TEST(IslandStandInRidudViewModelTest, CarriesTheScreenRecordingsStripWithItsClock) {
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    testing::ScreenRecordingServiceSim recorder;
    ScreenRecordingService::Status status;
    status.kind = ScreenRecordingService::Status::Kind::recording;
    status.clock.runningSince = queue.now();
    status.clock.banked = 65;
    status.target = ScreenRecordingTarget{ScreenRecordingTarget::Window{7}};
    recorder.status.set(status);
    activity.recordingStrip = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryRecording(recorder, queue, false);
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandRecordingStripSlot.qml"));
    ASSERT_NE(viewModel.recordingCard(), nullptr);
    EXPECT_EQ(viewModel.recordingCard()->stripText(), "1:05");
}

// A meeting four minutes away: the drawn ridud shows the meeting-soon strip with the minutes
// left, then the blinking dot as it begins, where it showed only the people symbol.
TEST(IslandStandInRidudViewModelTest, CarriesTheMeetingSoonStripWithTheMinutesLeft) {
    using std::chrono::seconds;
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    testing::MeetingSoonServiceSim meetings;
    CalendarEvent event;
    event.title = "Design review";
    event.start = queue.now() + seconds(241);
    event.end = event.start + seconds(1800);
    meetings.event.set(event);
    activity.meetingSoonEnabled = activity.meetingSoonEvent = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryMeetingSoon(meetings, queue, false);
    EXPECT_EQ(viewModel.stripSource(),
              QUrl("qrc:/qt/qml/Korvane/Island/IslandMeetingSoonStripSlot.qml"));
    ASSERT_NE(viewModel.meetingSoon(), nullptr);
    EXPECT_EQ(viewModel.meetingSoon()->title(), "Design review");
    EXPECT_EQ(viewModel.meetingSoon()->countdown(), "5m");
    EXPECT_FALSE(viewModel.meetingSoon()->showsDot());
    queue.advanceBy(seconds(241));
    EXPECT_TRUE(viewModel.meetingSoon()->showsDot()) << "it follows the clock on its own";
}

// The assistant listening for a minute: the drawn ridud shows the assistant's strip with the
// leading mode's symbol and the time since listening began, where it showed only the sparkles.
TEST(IslandStandInRidudViewModelTest, CarriesTheAssistantsStripWithTheTimeSinceListeningBegan) {
    using std::chrono::seconds;
    IslandActivity activity;
    IslandStandInRidudViewModel viewModel(drawnHousingAtTop(),
                                          {[&activity] { return activity; }, [] { return false; }});
    ManualScheduler queue;
    testing::IslandAssistantGlanceSim assistant;
    assistant.modes.set({AssistantMode::liveAnswers});
    assistant.startedAt.set(queue.now() - seconds(65));
    activity.assistantEnabled = activity.assistantListening = true;
    viewModel.refresh();
    EXPECT_EQ(viewModel.stripSource(), QUrl()) << "without its model: the symbol";

    viewModel.carryAssistant(assistant, queue, false);
    EXPECT_EQ(viewModel.stripSource(), QUrl("qrc:/qt/qml/Korvane/Island/IslandAssistantStrip.qml"));
    ASSERT_NE(viewModel.assistant(), nullptr);
    EXPECT_TRUE(viewModel.assistant()->listening());
    EXPECT_EQ(viewModel.assistant()->modeSymbol(), "wand.and.stars");
    EXPECT_EQ(viewModel.assistant()->elapsed(), "1:05");
}

}  // namespace
}  // namespace korvane
