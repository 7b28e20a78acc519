#pragma once

// OnboardingWindowController: holds the welcome window shown to a new user; the onboarding
// subsystem fills out the window and its pages. Main thread; the shared instance is never
// released.

#include <cstddef>

namespace korvane::app {

class OnboardingWindowController {
public:
    static OnboardingWindowController& shared();

    // Opens the welcome window afresh (closing one that is open) and brings it to the front.
    void show();
    std::size_t shownCount() const { return shown_; }

private:
    OnboardingWindowController() = default;
    std::size_t shown_ = 0;
};

}  // namespace korvane::app
