#pragma once

// AppLauncherServiceSim: an AppLauncherService for tests that records every call in `calls`, in
// order ("startObserving", "stopTyping", "closePicker").

#include <string>
#include <vector>

#include "tools/apps/app_launcher_service.h"

namespace korvane::testing {

class AppLauncherServiceSim final : public AppLauncherService {
public:
    void startObserving() override { calls.emplace_back("startObserving"); }
    void stopTyping() override { calls.emplace_back("stopTyping"); }
    void closePicker() override { calls.emplace_back("closePicker"); }

    std::vector<std::string> calls;
};

}  // namespace korvane::testing
