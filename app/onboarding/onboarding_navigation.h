#pragma once

// OnboardingNavigation: which step the first-run window shows and which way the last move went,
// which the page transition reads (the new page slides in from the right on a move forward, from
// the left on a move back). A move that keeps the direction changes the step at once; one that
// turns it round first flips `forward` and changes the step 20 ms later, so that the page that
// leaves already slides the new way.
//
// A move made while such a turn is pending starts from the pending step, not from the one still
// shown, and replaces the pending move: Back and then Continue at once come back to the same
// step, two quick Backs move back two steps. Main thread.

#include <optional>

#include "app/onboarding/onboarding_step.h"
#include "core/observable.h"

namespace korvane {
class Scheduler;
}

namespace korvane::app {

class OnboardingNavigation {
public:
    // `mainQueue` outlives the navigation; its timer runs the turned-round moves.
    explicit OnboardingNavigation(Scheduler& mainQueue);

    Observable<OnboardingStep> step{OnboardingStep::welcome};
    Observable<bool> forward{true};

    // Where the window is going: the pending step of a turned-round move, else the one shown.
    OnboardingStep destination() const;

    // Shows `step` at once without a move (the stored step restored when the window opens).
    void restore(OnboardingStep shown);
    // Moves to `target`; none, or the destination itself, does nothing.
    void go(std::optional<OnboardingStep> target);
    // One step back from the destination; nothing from `welcome`.
    void goBack();
    // One step on from the destination; nothing from `ready` (the flow finishes there instead).
    void goOn();

private:
    Scheduler& mainQueue_;
    std::optional<OnboardingStep> pending_;
    Subscription pendingMove_;
};

}  // namespace korvane::app
