#include "app/onboarding_window_controller.h"

#include "core/logger.h"

namespace korvane::app {

OnboardingWindowController& OnboardingWindowController::shared() {
    static auto* controller = new OnboardingWindowController();
    return *controller;
}

void OnboardingWindowController::show() {
    static const Logger log("app.korvane", "OnboardingWindowController");
    ++shown_;
    log.info("Opening the welcome window");
}

}  // namespace korvane::app
