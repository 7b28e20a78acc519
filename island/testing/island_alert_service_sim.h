#pragma once

// IslandAlertServiceSim: an IslandAlertService for tests that records every call in `calls`, in
// order ("start", "refresh", "eject <url>", "powerSourcesChanged", "startPowerWatch",
// "volumeDidMount <url>").

#include <vector>

#include "island/notices/alerts/island_alert_service.h"

namespace korvane::testing {

class IslandAlertServiceSim final : public IslandAlertService {
public:
    void start() override { calls.emplace_back("start"); }
    void refresh() override { calls.emplace_back("refresh"); }
    void eject(const std::string& volumeURL) override { calls.push_back("eject " + volumeURL); }
    void powerSourcesChanged() override { calls.emplace_back("powerSourcesChanged"); }
    void startPowerWatch() override { calls.emplace_back("startPowerWatch"); }
    void volumeDidMount(const std::string& volumeURL) override {
        calls.push_back("volumeDidMount " + volumeURL);
    }

    std::vector<std::string> calls;
};

}  // namespace korvane::testing
