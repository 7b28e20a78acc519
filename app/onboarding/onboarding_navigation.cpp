#include "app/onboarding/onboarding_navigation.h"

#include <chrono>

#include "core/scheduling/scheduler.h"

namespace korvane::app {

namespace {

// How long a turned-round move waits after flipping the direction, so that the leaving page has
// taken the new direction before the step changes.
constexpr auto kOnboardingTurnDelay = std::chrono::milliseconds(20);

}  // namespace

OnboardingNavigation::OnboardingNavigation(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

OnboardingStep OnboardingNavigation::destination() const {
    return pending_.value_or(step.get());
}

void OnboardingNavigation::restore(OnboardingStep shown) {
    pendingMove_.reset();
    pending_.reset();
    step.set(shown);
}

void OnboardingNavigation::go(std::optional<OnboardingStep> target) {
    const OnboardingStep from = destination();
    if (!target || *target == from)
        return;
    const bool movesForward = rawValue(from) < rawValue(*target);
    pendingMove_.reset();
    pending_.reset();
    if (movesForward == forward.get()) {
        step.set(*target);
        return;
    }
    forward.set(movesForward);
    pending_ = *target;
    pendingMove_ = mainQueue_.after(kOnboardingTurnDelay, [this] {
        const auto arrived = pending_;
        pending_.reset();
        if (arrived)
            step.set(*arrived);
    });
}

void OnboardingNavigation::goBack() {
    go(onboardingStepFromRawValue(rawValue(destination()) - 1));
}

void OnboardingNavigation::goOn() {
    go(onboardingStepFromRawValue(rawValue(destination()) + 1));
}

}  // namespace korvane::app
