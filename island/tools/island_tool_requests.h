#pragma once

// IslandToolRequests: what the island's pages ask of the tool buttons: a tool pressed, the
// keep-awake, keyboard-lock and Focus menus, screen cleaning, the stopwatch reset, the timer's
// start, alert answers and page, and the colour pick. IslandToolActions carries them out; the
// views reach it through IslandActions::tools(). Main thread only.

#include "island/tools/island_tool.h"
#include "tools/focus_mode.h"
#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

struct IslandTimerAnswer;

class IslandToolRequests {
public:
    virtual ~IslandToolRequests() = default;

    // A tool of the tool row (or a home widget) pressed.
    virtual void press(IslandTool tool) = 0;
    virtual void keepAwake(KeepAwakeDuration duration) = 0;
    // The user's choice to be shown as active while kept awake.
    virtual void stayActive(bool on) = 0;
    virtual void keyboardLock(KeyboardLockDuration duration) = 0;
    // Locks the keyboard until unlocked while the screen-cleaning panels show.
    virtual void cleanScreen() = 0;
    virtual void focus(FocusMode mode) = 0;
    virtual void resetStopwatch() = 0;
    virtual void startTimer(double seconds) = 0;
    // An answer of the timer's alert card; a peeking island folds afterwards.
    virtual void answerTimer(const IslandTimerAnswer& answer) = 0;
    // Opens the Timer page.
    virtual void showTimerPage() = 0;
    virtual void pickColor() = 0;
};

}  // namespace korvane
