#pragma once

// SystemMonitorServiceSim: a SystemMonitorService for tests and previews: it reads nothing; a
// test sets `snapshot`, `history` and the applications' `icons` itself and sees how many runs
// are held and which icons were asked for.

#include <map>
#include <string>
#include <vector>

#include "tools/system_monitor/system_monitor_service.h"

namespace korvane::testing {

class SystemMonitorServiceSim final : public SystemMonitorService {
public:
    Subscription monitor() override {
        ++runs;
        ++heldRuns;
        return Subscription([this] { --heldRuns; });
    }
    std::string icon(const std::string& bundleURL) override {
        askedIcons.push_back(bundleURL);
        const auto found = icons.find(bundleURL);
        return found == icons.end() ? std::string() : found->second;
    }

    // By desktop file: its icon file.
    std::map<std::string, std::string> icons;
    std::vector<std::string> askedIcons;
    int runs = 0;
    int heldRuns = 0;
};

}  // namespace korvane::testing
