#pragma once

// OnboardingWindowController: the one holder of the first-run window for the life of the
// program. Start-up asks it to show the window when "showOnboardingAtStartup" is on, as does the
// tray's "Welcome to Korvane…"; what shows it is handed in by the composition root once the
// windows exist. Main thread.

#include <cstddef>
#include <functional>

namespace korvane::app {

class OnboardingWindowController {
public:
    // The program's controller, as its composition root built it; read before that, the program
    // stops with a line naming this accessor.
    static OnboardingWindowController& shared();

    OnboardingWindowController() = default;

    // What opens the window afresh (closing one that is open) and brings it to the front.
    void useWindow(std::function<void()> open) { open_ = std::move(open); }

    // Opens the first-run window; without a window handed in, only logs that it was asked for.
    void show();
    std::size_t shownCount() const { return shown_; }

private:
    std::function<void()> open_;
    std::size_t shown_ = 0;
};

}  // namespace korvane::app
