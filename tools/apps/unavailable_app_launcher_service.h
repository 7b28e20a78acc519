#pragma once

// UnavailableAppLauncherService: the program's app launcher until it is built: it takes no keys and
// reports nothing. It records nothing. Main thread.

#include "tools/apps/app_launcher_service.h"

namespace korvane {

class UnavailableAppLauncherService final : public AppLauncherService {
public:
    void startObserving() override {}
    void stopTyping() override {}
    void closePicker() override {}
};

}  // namespace korvane
