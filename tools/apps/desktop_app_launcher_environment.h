#pragma once

// The app launcher's environment over the desktop's applications: pinned applications are found
// by their desktop-file id (the user's entry winning), or at their entry's path when they have
// none; installed ones are scanned on `work` and handed back on `main`; opening brings a shown
// window forward or starts the entry's command; revealing shows the entry in the file manager;
// the dock's applications are the desktop's favourites. Main thread; the ports, the store and the
// keyboard outlive the environment.

#include <functional>
#include <optional>
#include <string>

#include "tools/apps/app_launcher_environment.h"

namespace korvane {

class Executor;

namespace platform {
class DesktopApplications;
class FileViewer;
}  // namespace platform

struct DesktopAppLauncherPorts {
    platform::DesktopApplications& applications;
    platform::CalculatorKeyboardCapturing& keyboard;
    platform::FileViewer& viewer;
    AppLauncherStoring& store;
    Executor& main;
    Executor& work;
    // True while a dictation runs or the keyboard lock is on.
    std::function<bool()> keyboardIsTaken;
    // The program's own desktop-file id; none when it has none.
    std::optional<std::string> ownID;
};

AppLauncherEnvironment desktopAppLauncherEnvironment(const DesktopAppLauncherPorts& ports);

}  // namespace korvane
