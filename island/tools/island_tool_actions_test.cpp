#include "island/tools/island_tool_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/testing/assistant_panel_controller_sim.h"
#include "capture/recording/testing/screen_recording_selector_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/actions/island_page_actions.h"
#include "island/island_model.h"
#include "island/testing/island_tool_stage_fake.h"
#include "platform/sim/display/screen_lock_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/apps/testing/app_launcher_service_sim.h"
#include "tools/calculator/testing/calculator_service_sim.h"
#include "tools/camera_mirror/testing/camera_mirror_controller_sim.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"
#include "tools/emoji/testing/emoji_service_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keep_awake_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/testing/focus_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"

namespace korvane {
namespace {

using Presentation = IslandPresentation;
using Stage = testing::IslandToolStageFake;

// A display of the island with that frame and a 24-point bar.
IslandDisplay displayWithFrame(Rect frame) {
    IslandDisplay display;
    display.frame = frame;
    display.menuBarHeight = 24;
    return display;
}

ScreenRecordingService::Status recordingStatus(ScreenRecordingService::Status::Kind kind) {
    ScreenRecordingService::Status status;
    status.kind = kind;
    return status;
}

// A screen lock that keeps its answer until the test gives it.
class HeldScreenLock final : public platform::ScreenLock {
public:
    void lockScreenNow(std::function<void(bool)> done) override { answer = std::move(done); }
    std::function<void(bool)> answer;
};

// The tool actions over sims of every service, an in-memory stage, a real model and settings,
// writing lengths and times in British English ("2 hrs") and UTC.
// The keep-awake setting reaches the service at once, as the controller connects it.
class IslandToolActionsTest : public ::testing::Test {
protected:
    IslandToolActionsTest() {
        stayActiveToService = settings.keepAwakeStaysActive.subscribe([this](const bool& on) {
            if (keepAwake.staysActive.get() == on)
                return;
            keepAwake.staysActive.set(on);
            keepAwake.update();
        });
        timer.now = scheduler.now();
    }

    IslandToolActions makeActions(platform::ScreenLock& lock) {
        IslandToolEffects effects;
        effects.dictationState = [this] { return dictation; };
        effects.beginPlainDictation = [this] { dictationCalls.push_back("begin plain"); };
        effects.stopDictation = [this](bool finish) {
            dictationCalls.push_back(finish ? "stop finishing" : "stop");
        };
        effects.currentLocale = [] { return std::string("en_GB"); };
        effects.currentTimeZone = [] { return std::string("UTC"); };
        return IslandToolActions(
            model, settings,
            IslandToolServices{keepAwake, keyboardLock, focus, stopwatch, timer, microphone, mirror,
                               screenshots, recorder, selector, colorPicker, assistantPanel,
                               calculator, emoji, apps, lock, screens},
            stage, std::move(effects));
    }

    std::optional<std::string> toast() const { return model.toast.get(); }
    void openMenus() {
        model.isKeepAwakeMenuOpen.set(true);
        model.isKeyboardLockMenuOpen.set(true);
    }
    bool menusOpen() const { return model.anyMenuOpen(); }
    // Each page that can hold the keyboard was asked to let it go.
    bool capturesReleased() const {
        return calculator.calls == std::vector<std::string>{"stopTyping"} &&
               emoji.calls == std::vector<std::string>{"stopTyping"} &&
               apps.calls == std::vector<std::string>{"stopTyping"};
    }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    IslandModel model{IslandMetrics{}, scheduler};
    Stage stage;
    testing::KeepAwakeServiceSim keepAwake;
    testing::KeyboardLockServiceSim keyboardLock;
    testing::FocusServiceSim focus;
    testing::StopwatchServiceSim stopwatch;
    testing::TimerServiceSim timer;
    testing::MicrophoneServiceSim microphone;
    testing::CameraMirrorControllerSim mirror;
    testing::ScreenshotServiceSim screenshots;
    testing::ScreenRecordingServiceSim recorder;
    testing::ScreenRecordingSelectorSim selector;
    testing::ColorPickerServiceSim colorPicker;
    testing::AssistantPanelControllerSim assistantPanel;
    testing::CalculatorServiceSim calculator;
    testing::EmojiServiceSim emoji;
    testing::AppLauncherServiceSim apps;
    platform::ScreenLockSim screenLock;
    platform::ScreensSim screens;
    RecordingCoordinator::State dictation = RecordingCoordinator::State::idle;
    std::vector<std::string> dictationCalls;
    Subscription stayActiveToService;
    IslandToolActions actions = makeActions(screenLock);
};

TEST_F(IslandToolActionsTest, KeepAwakeToolStartsUntilStoppedThenStops) {
    stage.shownPresentation = Presentation::expanded;
    actions.press(IslandTool::keepAwake);
    EXPECT_EQ(keepAwake.started, std::vector{KeepAwakeDuration::untilStopped});
    EXPECT_EQ(toast(), "Keeping this computer awake");

    actions.press(IslandTool::keepAwake);
    EXPECT_EQ(keepAwake.stops, 1);
    EXPECT_FALSE(keepAwake.isActive());
    EXPECT_EQ(toast(), "This computer can sleep again");
    EXPECT_TRUE(stage.folds.empty());
}

TEST_F(IslandToolActionsTest, KeepAwakeMessageFollowsOutcomeAndShowingAsActive) {
    const struct {
        KeepAwakeDuration duration;
        bool refused;
        bool staysActive;
        bool accessibility;
        const char* message;
    } cases[] = {
        {KeepAwakeDuration::twoHours, false, false, true, "Keeping this computer awake for 2 hrs"},
        {KeepAwakeDuration::twoHours, false, true, true, "Showing you as active for 2 hrs"},
        {KeepAwakeDuration::untilStopped, false, true, true, "Showing you as active"},
        {KeepAwakeDuration::oneHour, false, true, false,
         "Korvane can't show you as active: this desktop doesn't let it move the pointer"},
        {KeepAwakeDuration::oneHour, true, true, true, "Couldn't keep this computer awake"},
    };
    for (const auto& row : cases) {
        keepAwake.startAnswer = !row.refused;
        keepAwake.accessibilityGranted = row.accessibility;
        settings.keepAwakeStaysActive.set(row.staysActive);
        actions.keepAwake(row.duration);
        EXPECT_EQ(toast(), row.message);
        EXPECT_EQ(keepAwake.isActive(), !row.refused) << row.message;
        keepAwake.stop();
    }
}

TEST_F(IslandToolActionsTest, StayActiveStoresTheChoiceAndReportsIt) {
    actions.stayActive(false);
    EXPECT_FALSE(settings.keepAwakeStaysActive.get());
    EXPECT_EQ(settingsHarness.stored("keepAwakeStaysActive"), platform::PlistValue(false));
    EXPECT_TRUE(keepAwake.started.empty());
    EXPECT_EQ(toast(), std::nullopt);

    // Not kept awake yet: turning it on keeps the computer awake until stopped.
    actions.stayActive(true);
    EXPECT_EQ(keepAwake.started, std::vector{KeepAwakeDuration::untilStopped});
    EXPECT_EQ(toast(), "Showing you as active");

    // Already kept awake: only the answer about showing as active.
    settings.keepAwakeStaysActive.set(false);
    keepAwake.accessibilityGranted = false;
    actions.stayActive(true);
    EXPECT_EQ(keepAwake.started.size(), 1u);
    EXPECT_EQ(toast(),
              "Korvane can't show you as active: this desktop doesn't let it move the pointer");
}

TEST_F(IslandToolActionsTest, KeyboardLockToolLocksOneMinuteThenUnlocks) {
    actions.press(IslandTool::keyboardLock);
    EXPECT_EQ(keyboardLock.locks, (std::vector<std::pair<KeyboardLockDuration, bool>>{
                                      {KeyboardLockDuration::oneMinute, false}}));
    EXPECT_TRUE(capturesReleased());
    EXPECT_EQ(toast(), "Keyboard locked for 1 min");

    actions.press(IslandTool::keyboardLock);
    EXPECT_EQ(keyboardLock.unlocks, 1);
    EXPECT_EQ(toast(), "Keyboard unlocked");

    actions.keyboardLock(KeyboardLockDuration::untilUnlocked);
    EXPECT_EQ(toast(), "Keyboard locked — hold Esc to unlock");
    keyboardLock.unlock();

    keyboardLock.lockAnswer = false;
    actions.keyboardLock(KeyboardLockDuration::thirtySeconds);
    EXPECT_FALSE(keyboardLock.isLocked());
    EXPECT_EQ(toast(), "Couldn't lock the keyboard: another program is holding it");
    EXPECT_TRUE(stage.folds.empty());
}

TEST_F(IslandToolActionsTest, CleanScreenLocksUntilUnlockedAndGetsOutOfTheWay) {
    const struct {
        Presentation presentation;
        bool refused;
        std::vector<bool> folds;
        bool menusStayOpen;
        std::optional<std::string> message;
    } cases[] = {
        {Presentation::expanded, false, {false}, false, std::nullopt},
        {Presentation::peek, false, {false}, false, std::nullopt},
        {Presentation::compact, false, {}, false, std::nullopt},
        {Presentation::expanded,
         true,
         {},
         true,
         "Couldn't lock the keyboard: another program is holding it"},
    };
    for (const auto& row : cases) {
        stage.shownPresentation = row.presentation;
        stage.folds.clear();
        keyboardLock.locks.clear();
        keyboardLock.lockAnswer = !row.refused;
        model.toast.set(std::nullopt);
        openMenus();
        actions.cleanScreen();
        EXPECT_EQ(keyboardLock.locks, (std::vector<std::pair<KeyboardLockDuration, bool>>{
                                          {KeyboardLockDuration::untilUnlocked, true}}));
        EXPECT_EQ(stage.folds, row.folds);
        EXPECT_EQ(menusOpen(), row.menusStayOpen);
        EXPECT_EQ(toast(), row.message);
        keyboardLock.unlock();
    }
}

TEST_F(IslandToolActionsTest, FocusToolAndMenuShowTheOutcome) {
    focus.answer = FocusOutcome{FocusOutcome::On{"Work"}};
    stage.shownPresentation = Presentation::expanded;
    actions.press(IslandTool::focus);
    EXPECT_EQ(focus.waitingActions.get(), 1);
    EXPECT_EQ(focus.intents, std::vector{FocusService::Intent::press()});

    focus.answer = FocusOutcome{FocusOutcome::NotSetUp{FocusMode::reading}};
    actions.focus(FocusMode::reading);
    EXPECT_EQ(focus.requested, std::vector{FocusMode::reading});
    EXPECT_EQ(stage.focusOutcomes, (std::vector<FocusOutcome>{
                                       FocusOutcome{FocusOutcome::On{"Work"}},
                                       FocusOutcome{FocusOutcome::NotSetUp{FocusMode::reading}}}));
    EXPECT_TRUE(stage.folds.empty());
}

TEST_F(IslandToolActionsTest, StopwatchTogglesAndResetsToNothingBanked) {
    stopwatch.now = 12;
    actions.press(IslandTool::stopwatch);
    EXPECT_EQ(stopwatch.stopwatch.get().standing(), Stopwatch::Standing::running);
    stopwatch.stopwatch.set(Stopwatch{42, std::nullopt});
    const int refreshes = stopwatch.anchorRefreshes;

    actions.resetStopwatch();
    EXPECT_EQ(stopwatch.stopwatch.get(), Stopwatch{});
    EXPECT_EQ(stopwatch.anchorRefreshes, refreshes + 1);
}

TEST_F(IslandToolActionsTest, TimerToolAnnouncesOnlyACountdownItStarted) {
    // 2026-01-01 00:00 UTC plus the last length of 5 minutes.
    actions.press(IslandTool::timer);
    EXPECT_EQ(timer.calls, (std::vector<std::string>{"toggle", "start 300.000000"}));
    EXPECT_EQ(toast(), "Timer set for 5 mins — ends at 00:05");

    // Running: the press pauses (in the real service) and says nothing.
    model.toast.set(std::nullopt);
    actions.press(IslandTool::timer);
    EXPECT_EQ(timer.calls.back(), "toggle");
    EXPECT_EQ(toast(), std::nullopt);

    // Started from the menu while the Timer page shows: the page says it already.
    model.show(IslandTab::timer);
    actions.startTimer(90);
    EXPECT_EQ(timer.calls.back(), "start 90.000000");
    EXPECT_EQ(toast(), std::nullopt);

    model.show(IslandTab::home);
    actions.startTimer(3605);
    EXPECT_EQ(toast(), "Timer set for 1 hr, 5 secs — ends at 01:00");
}

TEST_F(IslandToolActionsTest, TimerAnswersActAndFoldOnlyAPeek) {
    timer.start(300);
    timer.calls.clear();
    const struct {
        const char* name;
        IslandTimerAnswer answer;
        bool withCountdown;
        std::vector<std::string> calls;
    } cases[] = {
        {"add", {IslandTimerAnswer::Add{60}}, true, {"add 60.000000"}},
        {"restart", {IslandTimerAnswer::Restart{}}, true, {"start 300.000000"}},
        {"restart without a countdown", {IslandTimerAnswer::Restart{}}, false, {}},
        {"stop",
         {IslandTimerAnswer::Stop{}},
         true,
         {"stopRinging", "removeDeliveredNotification", "persist"}},
    };
    for (const Presentation presentation : {Presentation::peek, Presentation::expanded}) {
        for (const auto& row : cases) {
            if (row.withCountdown)
                timer.start(300);
            else
                timer.countdown.set(std::nullopt);
            timer.calls.clear();
            stage.folds.clear();
            stage.shownPresentation = presentation;
            actions.answerTimer(row.answer);
            EXPECT_EQ(timer.calls, row.calls) << row.name;
            EXPECT_EQ(stage.folds,
                      presentation == Presentation::peek ? std::vector{true} : std::vector<bool>{})
                << row.name;
        }
    }
    EXPECT_EQ(timer.countdown.get(), std::nullopt);  // the last answer stopped it
    EXPECT_EQ(toast(), std::nullopt);
}

TEST_F(IslandToolActionsTest, TimerPageOpensInTheContentSpring) {
    model.isFocusMenuOpen.set(true);
    IslandAnimation animation;
    const Subscription watch =
        model.tab.subscribe([&](const IslandTab&) { animation = model.animation(); });
    actions.showTimerPage();
    EXPECT_EQ(model.tab.get(), IslandTab::timer);
    EXPECT_EQ(animation, kIslandSpringC);
    EXPECT_FALSE(menusOpen());
}

TEST_F(IslandToolActionsTest, LockScreenFoldsAtOnceOrSaysItFailed) {
    stage.shownPresentation = Presentation::expanded;
    actions.press(IslandTool::lockScreen);
    EXPECT_EQ(screenLock.locked, 1);
    EXPECT_EQ(stage.folds, std::vector{false});
    EXPECT_EQ(toast(), std::nullopt);

    stage.shownPresentation = Presentation::expanded;
    stage.folds.clear();
    screenLock.locks = false;
    actions.press(IslandTool::lockScreen);
    EXPECT_TRUE(stage.folds.empty());
    EXPECT_EQ(toast(), "Couldn't lock this computer");
}

TEST_F(IslandToolActionsTest, AnswerArrivingAfterTheActionsAreGoneIsDropped) {
    HeldScreenLock held;
    {
        IslandToolActions shortLived = makeActions(held);
        shortLived.press(IslandTool::lockScreen);
    }
    ASSERT_TRUE(held.answer);
    held.answer(false);
    EXPECT_EQ(toast(), std::nullopt);
    EXPECT_TRUE(stage.folds.empty());
}

TEST_F(IslandToolActionsTest, SoundToolsAndPinToggle) {
    actions.press(IslandTool::microphone);
    actions.press(IslandTool::microphone);
    EXPECT_EQ(microphone.calls, (std::vector<std::string>{"mute", "unmute"}));

    // Song recognition is not offered here: its tool, never listed, does nothing when pressed.
    const auto toastBefore = toast();
    const auto foldsBefore = stage.folds;
    actions.press(IslandTool::recognizeSong);
    EXPECT_EQ(toast(), toastBefore);
    EXPECT_EQ(stage.folds, foldsBefore);

    actions.press(IslandTool::pin);
    EXPECT_TRUE(model.isPinned.get());
    actions.press(IslandTool::pin);
    EXPECT_FALSE(model.isPinned.get());

    for (const auto state :
         {RecordingCoordinator::State::idle, RecordingCoordinator::State::recording,
          RecordingCoordinator::State::processing}) {
        dictation = state;
        actions.press(IslandTool::dictate);
    }
    EXPECT_EQ(dictationCalls, (std::vector<std::string>{"begin plain", "stop finishing"}));
}

TEST_F(IslandToolActionsTest, AssistantToolTogglesThePanelAndFoldsAnOpenUnpinnedIsland) {
    const struct {
        Presentation presentation;
        bool pinned;
        std::vector<bool> folds;
    } cases[] = {
        {Presentation::expanded, false, {true}},
        {Presentation::peek, false, {true}},
        {Presentation::expanded, true, {}},
        {Presentation::compact, false, {}},
    };
    for (const auto& row : cases) {
        stage.shownPresentation = row.presentation;
        stage.folds.clear();
        model.isPinned.set(row.pinned);
        actions.press(IslandTool::assistant);
        EXPECT_TRUE(assistantPanel.shown);
        EXPECT_EQ(stage.folds, row.folds);
        actions.press(IslandTool::assistant);
        EXPECT_FALSE(assistantPanel.shown);
    }
}

TEST_F(IslandToolActionsTest, ScreenshotToolCancelsACountdownEvenWhileTheIslandIsNotRunning) {
    stage.isStarted = false;
    screenshots.status.set({ScreenshotService::Status::Kind::countingDown});
    actions.press(IslandTool::screenshot);
    screenshots.status.set({ScreenshotService::Status::Kind::idle});
    actions.press(IslandTool::screenshot);
    EXPECT_EQ(screenshots.calls, std::vector<std::string>{"cancel"});

    stage.isStarted = true;
    openMenus();
    actions.press(IslandTool::screenshot);
    EXPECT_EQ(screenshots.calls.back(), "take selection");
    EXPECT_FALSE(menusOpen());
}

TEST_F(IslandToolActionsTest, ScreenRecordingToolActsByTheRecordingsState) {
    using Kind = ScreenRecordingService::Status::Kind;
    const struct {
        Kind kind;
        bool selecting;
        std::vector<std::string> calls;
        int closes;
        std::vector<ScreenRecordingMode> started;
    } cases[] = {
        {Kind::countingDown, false, {"cancelCountdown"}, 0, {}},
        {Kind::recording, false, {"stop"}, 0, {}},
        {Kind::idle, true, {}, 1, {}},
        {Kind::idle, false, {}, 0, {ScreenRecordingMode::area}},
        {Kind::finishing, false, {}, 0, {}},
    };
    for (const auto& row : cases) {
        recorder.calls.clear();
        selector.closes = 0;
        stage.recordingsStarted.clear();
        recorder.status.set(recordingStatus(row.kind));
        selector.selecting = row.selecting;
        actions.press(IslandTool::screenRecording);
        EXPECT_EQ(recorder.calls, row.calls);
        EXPECT_EQ(selector.closes, row.closes);
        EXPECT_EQ(stage.recordingsStarted, row.started);
    }

    stage.isStarted = false;
    recorder.calls.clear();
    recorder.status.set(recordingStatus(Kind::recording));
    actions.press(IslandTool::screenRecording);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(IslandToolActionsTest, ColourPickFoldsAndRemembersWhereAPinnedIslandWas) {
    const IslandDisplay display = displayWithFrame({0, 0, 1440, 900});
    stage.islandDisplay = display;
    const struct {
        Presentation presentation;
        bool pinned;
        std::optional<IslandDisplay> returnsTo;
        std::vector<bool> folds;
    } cases[] = {
        {Presentation::expanded, true, display, {false}},
        {Presentation::peek, false, std::nullopt, {false}},
        {Presentation::compact, true, std::nullopt, {}},
    };
    for (const auto& row : cases) {
        stage.shownPresentation = row.presentation;
        stage.folds.clear();
        stage.colorReturnsTo.clear();
        model.isPinned.set(row.pinned);
        openMenus();
        actions.press(IslandTool::colorPicker);
        EXPECT_EQ(stage.colorReturnsTo, std::vector{row.returnsTo});
        EXPECT_EQ(stage.folds, row.folds);
        EXPECT_FALSE(menusOpen());
        EXPECT_TRUE(colorPicker.isPicking.get());
        colorPicker.dismissPick();
    }
    EXPECT_EQ(colorPicker.picks, 3);
    EXPECT_EQ(calculator.calls.size(), 3u);

    // A pick already running, or an island not running: nothing.
    colorPicker.pick();
    actions.pickColor();
    colorPicker.dismissPick();
    stage.isStarted = false;
    actions.pickColor();
    EXPECT_EQ(colorPicker.picks, 4);
    EXPECT_EQ(stage.colorReturnsTo.size(), 1u);
}

TEST_F(IslandToolActionsTest, CameraMirrorOpensOnTheMatchingScreenAndClosesAgain) {
    // The sim's one screen, 1440 x 900, with a 24-point bar, as the island describes it.
    const IslandDisplay display = displayWithFrame({0, 0, 1440, 900});
    stage.islandDisplays = {display};
    stage.pointer = {300, 400};

    stage.isStarted = false;
    actions.press(IslandTool::cameraMirror);
    EXPECT_TRUE(mirror.shown.empty());

    stage.isStarted = true;
    openMenus();
    actions.press(IslandTool::cameraMirror);
    ASSERT_EQ(mirror.shown.size(), 1u);
    EXPECT_EQ(mirror.shown[0].screen, screens.screens().front());
    EXPECT_EQ(mirror.shown[0].anchor, (Point{720, 876}));
    EXPECT_FALSE(menusOpen());
    EXPECT_TRUE(stage.folds.empty());

    actions.press(IslandTool::cameraMirror);
    EXPECT_EQ(mirror.hides, 1);

    // From the open island: an unpinned one folds, a pinned one stays.
    stage.islandDisplay = display;
    for (const bool pinned : {false, true}) {
        stage.shownPresentation = Presentation::expanded;
        stage.folds.clear();
        model.isPinned.set(pinned);
        actions.toggleCameraMirror();
        EXPECT_EQ(stage.folds, pinned ? std::vector<bool>{} : std::vector{true});
        mirror.hide();
    }

    // A display no screen matches opens on the main screen.
    stage.shownPresentation = Presentation::compact;
    stage.islandDisplays = {displayWithFrame({0, 0, 800, 600})};
    actions.toggleCameraMirror();
    EXPECT_EQ(mirror.shown.back().screen, std::nullopt);
}

}  // namespace
}  // namespace korvane
