#pragma once

// IslandToolActions: what the island's tool buttons do: the tool row's press of each tool, the
// keep-awake, keyboard-lock and Focus menus, screen cleaning, the stopwatch reset and the timer's
// start, alert answers and page. Each action calls its service, folds the island or leaves it as
// it is, and reports its outcome as the island's toast in the interface language.
//
// The island controller owns one over its model, the island settings, the tools' services, its
// stage and the outside steps; the pages reach it as IslandToolRequests through
// IslandActions::tools() (none once the controller is gone). Main thread only. Answers that come
// later (Focus, the screen lock) are dropped once the actions are destroyed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dictation/coordinator/recording_coordinator.h"
#include "island/tools/island_shortcut_tools.h"
#include "island/tools/island_tool.h"
#include "island/tools/island_tool_requests.h"
#include "tools/focus_mode.h"
#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

class AppLauncherService;
class AssistantPanelController;
class CalculatorService;
class CameraMirrorController;
class ColorPickerService;
class EmojiService;
class FocusService;
class IslandModel;
class IslandToolStage;
class KeepAwakeService;
class KeyboardLockService;
class MicrophoneService;
class ScreenRecordingSelector;
class ScreenRecordingService;
class ScreenshotService;
class StopwatchService;
class TimerService;
struct IslandSettings;
struct IslandTimerAnswer;

namespace platform {
class ScreenLock;
class Screens;
}  // namespace platform

// The services the tools drive; every one outlives the actions.
struct IslandToolServices {
    KeepAwakeService& keepAwake;
    KeyboardLockService& keyboardLock;
    FocusService& focus;
    StopwatchService& stopwatch;
    TimerService& timer;
    MicrophoneService& microphone;
    CameraMirrorController& cameraMirror;
    ScreenshotService& screenshots;
    ScreenRecordingService& recorder;
    ScreenRecordingSelector& recordingSelector;
    ColorPickerService& colorPicker;
    AssistantPanelController& assistantPanel;
    // The pages that can hold the keyboard, released in this order.
    CalculatorService& calculator;
    EmojiService& emoji;
    AppLauncherService& apps;
    platform::ScreenLock& screenLock;
    // The desktop's screens, to name the one the camera mirror opens on.
    platform::Screens& screens;
};

// The steps outside the island. An empty field does nothing (a question answers idle or "").
struct IslandToolEffects {
    // The dictation coordinator's state, and its start and stop. The island starts only plain
    // dictations (its text as spoken, not translated).
    std::function<RecordingCoordinator::State()> dictationState;
    std::function<void()> beginPlainDictation;
    std::function<void(bool finish)> stopDictation;
    // The interface locale (an ICU locale id or BCP 47 tag) and the time zone (an IANA id; empty:
    // the process's) that lengths and times in messages are written for.
    std::function<std::string()> currentLocale;
    std::function<std::string()> currentTimeZone;
};

class IslandToolActions final : public IslandToolRequests, public IslandShortcutTools {
public:
    IslandToolActions(IslandModel& model, IslandSettings& settings, IslandToolServices services,
                      IslandToolStage& stage, IslandToolEffects effects);
    ~IslandToolActions();
    IslandToolActions(const IslandToolActions&) = delete;
    IslandToolActions& operator=(const IslandToolActions&) = delete;

    // A tool of the tool row (or a home widget) pressed.
    void press(IslandTool tool) override;

    void keepAwake(KeepAwakeDuration duration) override;
    // The user's choice to be shown as active while kept awake.
    void stayActive(bool on) override;
    void keyboardLock(KeyboardLockDuration duration) override;
    // Locks the keyboard until unlocked while the screen-cleaning panels show.
    void cleanScreen() override;
    void focus(FocusMode mode) override;
    void resetStopwatch() override;

    void startTimer(double seconds) override;
    // An answer of the timer's alert card; a peeking island folds afterwards.
    void answerTimer(const IslandTimerAnswer& answer) override;
    // Opens the Timer page.
    void showTimerPage() override;
    // "Timer set for ..." for a running countdown, unless the Timer page is shown.
    void showTimerSetMessage();

    // Also the shortcuts' presses.
    void toggleCameraMirror() override;
    void pressScreenRecording() override;
    void pickColor() override;

private:
    void pressTimer();
    void pressScreenshot();
    void pressKeepAwake();
    void pressKeyboardLock();
    void pressFocus();
    void pressLockScreen();
    void pressDictate();
    void pressAssistant();

    void stopTimer();
    void releaseKeyboardCaptures();
    bool isOpen() const;
    void toast(std::string text);
    std::string locale() const;
    // Held by answers that come later, which do nothing once it has gone with the actions.
    std::weak_ptr<int> lifeline() const { return alive_; }

    IslandModel& model_;
    IslandSettings& settings_;
    IslandToolServices services_;
    IslandToolStage& stage_;
    IslandToolEffects effects_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace korvane
