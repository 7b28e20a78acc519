#pragma once

// OnboardingStep: the eight steps of the first-run window in the order a new user meets them. The
// raw value is what "onboardingStep" stores, so a window closed early (or a program that quits)
// opens again at the same step. Plain values.

#include <cstdint>
#include <optional>

namespace korvane::app {

enum class OnboardingStep : int {
    welcome = 0,
    voice = 1,
    selection = 2,
    assistant = 3,
    island = 4,
    setup = 5,
    practice = 6,
    ready = 7,
};

inline constexpr int kOnboardingStepCount = 8;

constexpr int rawValue(OnboardingStep step) {
    return static_cast<int>(step);
}

// The step of a stored raw value; none outside 0...7.
constexpr std::optional<OnboardingStep> onboardingStepFromRawValue(std::int64_t raw) {
    if (raw < 0 || raw >= kOnboardingStepCount)
        return std::nullopt;
    return static_cast<OnboardingStep>(raw);
}

// The four steps that show a film and offer Skip Tour.
constexpr bool isTourStep(OnboardingStep step) {
    return step >= OnboardingStep::voice && step <= OnboardingStep::island;
}

}  // namespace korvane::app
