#pragma once

// AppLauncherService: the one app launcher behind the island's Apps page: pinned and installed
// applications, typing to find one (which takes the keyboard) and the app picker. The launcher
// subsystem provides the implementation; callers take the service by reference, so tests use the
// sim in testing/.
//
// Main thread: called there; `report` runs there.

#include <functional>

#include "tools/apps/app_launcher_report.h"

namespace korvane {

class AppLauncherService {
public:
    virtual ~AppLauncherService() = default;

    // Called with the outcome of each launch, reveal or failure; empty: nothing reported.
    std::function<void(const AppLauncherReport&)> report;

    // Once: releases the keyboard when the screens sleep, the program is activated or resigns,
    // and before the computer sleeps.
    virtual void startObserving() = 0;
    // Releases the keyboard when the launcher holds it; otherwise nothing.
    virtual void stopTyping() = 0;
    // Releases the keyboard and closes an open app picker.
    virtual void closePicker() = 0;
};

}  // namespace korvane
