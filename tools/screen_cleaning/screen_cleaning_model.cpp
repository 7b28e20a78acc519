#include "tools/screen_cleaning/screen_cleaning_model.h"

#include <algorithm>

#include "core/scheduling/scheduler.h"

namespace korvane {

WallTime ScreenCleaningGuide::fadeDate(WallTime startedAt, WallTime lastActivity) {
    const auto toWall = [](double value) {
        return std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(value));
    };
    return std::max(startedAt + toWall(kFirstShowSeconds), lastActivity + toWall(kQuietSeconds));
}

ScreenCleaningModel::ScreenCleaningModel(Scheduler& mainQueue, bool keepsGuide)
    : startedAt(mainQueue.clock().now()),
      keepsGuide(keepsGuide),
      mainQueue_(mainQueue),
      lastActivity_(startedAt) {
    if (!keepsGuide)
        armFadeTimer();
}

ScreenCleaningModel::~ScreenCleaningModel() = default;

const Clock& ScreenCleaningModel::clock() const {
    return mainQueue_.clock();
}

void ScreenCleaningModel::noteActivity() {
    lastActivity_ = mainQueue_.clock().now();
    showsGuide.set(true);
    if (!keepsGuide && !fadeArmed_)
        armFadeTimer();
}

void ScreenCleaningModel::escapeHoldChanged(std::optional<WallTime> since, bool stillCleaning) {
    const bool wasHeld = escapeHeldSince.get().has_value();
    escapeHeldSince.set(since);
    if (!since) {
        if (wasHeld && stillCleaning) {
            letGoEarly.set(true);
            noteActivity();
        }
        return;
    }
    letGoEarly.set(false);
    showsGuide.set(true);
}

void ScreenCleaningModel::stopFadeTimer() {
    fadeTimer_ = Subscription();
    fadeArmed_ = false;
    onFade = nullptr;
}

void ScreenCleaningModel::armFadeTimer() {
    const WallTime now = mainQueue_.clock().now();
    const auto delay = std::chrono::duration_cast<Duration>(std::max(
        ScreenCleaningGuide::fadeDate(startedAt, lastActivity_) - now, WallTime::duration::zero()));
    fadeArmed_ = true;
    fadeTimer_ = mainQueue_.after(delay, [this] {
        fadeArmed_ = false;
        // Faded already, or Escape held: the next activity or the release arms it again.
        if (!showsGuide.get() || escapeHeldSince.get())
            return;
        // A key press since the timer was armed moves the fade on: wait for the new date.
        if (mainQueue_.clock().now() < ScreenCleaningGuide::fadeDate(startedAt, lastActivity_)) {
            armFadeTimer();
            return;
        }
        showsGuide.set(false);
        if (onFade)
            onFade();
    });
}

}  // namespace korvane
