#include "app/windows/onboarding_window_controller.h"

#include "core/logger.h"
#include "core/program_instance.h"

namespace korvane::app {

OnboardingWindowController& OnboardingWindowController::shared() {
    return ProgramInstance<OnboardingWindowController>::get("OnboardingWindowController::shared()");
}

void OnboardingWindowController::show() {
    static const Logger log("app.korvane", "OnboardingWindowController");
    ++shown_;
    log.info("Opening the onboarding window");
    if (open_)
        open_();
}

}  // namespace korvane::app
