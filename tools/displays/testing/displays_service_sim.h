#pragma once

// DisplaysServiceSim: a DisplaysService for tests that records every call and answers `turnOff`
// with `turnOffAnswer`.

#include <utility>
#include <vector>

#include "tools/displays/displays_service.h"

namespace korvane::testing {

class DisplaysServiceSim final : public DisplaysService {
public:
    void start() override { ++starts; }
    void refreshColorAdaptation() override { ++colorRefreshes; }
    void setBrightness(double brightness, std::uint32_t displayID) override {
        brightnessSet.emplace_back(brightness, displayID);
    }
    std::optional<bool> turnOff(std::uint32_t displayID) override {
        turnedOff.push_back(displayID);
        return turnOffAnswer;
    }
    void turnOn(std::uint32_t displayID) override { turnedOn.push_back(displayID); }
    void sleepDisplays() override { ++sleeps; }

    int starts = 0;
    int colorRefreshes = 0;
    int sleeps = 0;
    std::vector<std::pair<double, std::uint32_t>> brightnessSet;
    std::vector<std::uint32_t> turnedOff;
    std::vector<std::uint32_t> turnedOn;
    std::optional<bool> turnOffAnswer = true;
};

}  // namespace korvane::testing
