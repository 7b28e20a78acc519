#pragma once

// ScreenCleaningModel: the state of one screen-cleaning run, which the cleaning panels draw: when
// it began, the last key press, whether the cleaning guide shows, whether Escape is being held
// (and since when) and whether the last hold was let go too early. The guide shows at the start
// and after every key press, and fades once the keyboard has been quiet for a while (never when
// it is to be kept, for a screen reader), but not while Escape is held: the release starts the
// quiet spell again; when it fades, `onFade` runs (the controller hides the mouse pointer then).
//
// Main thread: the fade timer runs on the main queue.

#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;

// When the cleaning guide fades: 3 seconds after the last key press, and never before the run is
// 6 seconds old, so that the user can read it first.
struct ScreenCleaningGuide {
    static constexpr double kQuietSeconds = 3;
    static constexpr double kFirstShowSeconds = 6;

    static WallTime fadeDate(WallTime startedAt, WallTime lastActivity);
};

class ScreenCleaningModel {
public:
    // `mainQueue` (with its clock) outlives the model. `keepsGuide`: the guide never fades.
    ScreenCleaningModel(Scheduler& mainQueue, bool keepsGuide);
    ~ScreenCleaningModel();
    ScreenCleaningModel(const ScreenCleaningModel&) = delete;
    ScreenCleaningModel& operator=(const ScreenCleaningModel&) = delete;

    const WallTime startedAt;
    const bool keepsGuide;
    WallTime lastActivity() const { return lastActivity_; }
    // The main queue's clock, which the run's times are read on.
    const Clock& clock() const;
    bool isFadeArmed() const { return fadeArmed_; }

    Observable<bool> showsGuide{true};
    // Since when Escape is held; none while it is not.
    Observable<std::optional<WallTime>> escapeHeldSince;
    // The last Escape hold ended before it unlocked the keyboard.
    Observable<bool> letGoEarly{false};

    // Runs when the guide fades.
    std::function<void()> onFade;

    // A key press: the guide shows again, and fades after the next quiet spell.
    void noteActivity();
    // Escape went down (a time) or came up (none); `stillCleaning`: the cleaning lock still runs.
    void escapeHoldChanged(std::optional<WallTime> since, bool stillCleaning);
    // The run ends: no fade follows.
    void stopFadeTimer();

private:
    void armFadeTimer();

    Scheduler& mainQueue_;
    WallTime lastActivity_;
    Subscription fadeTimer_;
    bool fadeArmed_ = false;
};

}  // namespace korvane
