#pragma once

// OnboardingWindowController: holds the welcome window shown to a new user; the onboarding
// subsystem fills out the window and its pages. Main thread.

#include <cstddef>

namespace korvane::app {

class OnboardingWindowController {
public:
    // The program's controller, as its composition root built it; read before that, the program
    // stops with a line naming this accessor.
    static OnboardingWindowController& shared();

    OnboardingWindowController() = default;

    // Opens the welcome window afresh (closing one that is open) and brings it to the front.
    void show();
    std::size_t shownCount() const { return shown_; }

private:
    std::size_t shown_ = 0;
};

}  // namespace korvane::app
