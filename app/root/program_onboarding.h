#pragma once

// The first-run window as the program shows it: its view model's environment over the program's
// shared services (the settings, both model managers, the dictation coordinator's shortcuts, the
// permissions, the login item and the desktop's settings pages), made afresh for each window.
// Main thread; everything named outlives the windows.

#include "app/onboarding/onboarding_window.h"

namespace korvane::platform {
class LoginItem;
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

class ProgramRoot;

OnboardingWindow::MakeEnvironment programOnboardingEnvironment(const platform::PlatformPorts& ports,
                                                               ProgramRoot& root,
                                                               platform::LoginItem& loginItem);

}  // namespace korvane::app
