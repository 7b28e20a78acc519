#pragma once

// UnavailableIslandAlertService: the island's drive and power alerts until they follow the desktop:
// it posts nothing. It records nothing. Main thread.

#include <string>

#include "island/notices/alerts/island_alert_service.h"

namespace korvane {

class UnavailableIslandAlertService final : public IslandAlertService {
public:
    void start() override {}
    void refresh() override {}
    void eject(const std::string&) override {}
    void powerSourcesChanged() override {}
    void startPowerWatch() override {}
    void volumeDidMount(const std::string&) override {}
};

}  // namespace korvane
