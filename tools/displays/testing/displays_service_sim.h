#pragma once

// DisplaysServiceSim: a DisplaysService for tests that records every call and answers `turnOff`
// with `turnOffAnswer`.

#include <string>
#include <utility>
#include <vector>

#include "tools/displays/displays_service.h"

namespace korvane::testing {

class DisplaysServiceSim final : public DisplaysService {
public:
    void start() override { ++starts; }
    void setNightShift(bool on) override { calls.push_back(on ? "nightShift on" : "nightShift off"); }
    void setTrueTone(bool on) override { calls.push_back(on ? "trueTone on" : "trueTone off"); }
    void refreshColorAdaptation() override {
        ++colorRefreshes;
        calls.push_back("refreshColorAdaptation");
    }
    void setBrightness(double brightness, std::uint32_t displayID) override {
        brightnessSet.emplace_back(brightness, displayID);
    }
    std::optional<bool> turnOff(std::uint32_t displayID) override {
        turnedOff.push_back(displayID);
        return turnOffAnswer;
    }
    void turnOn(std::uint32_t displayID) override { turnedOn.push_back(displayID); }
    void sleepDisplays() override { ++sleeps; }
    bool canSwitchDisplays() const override { return switchable; }
    std::optional<std::uint32_t> displayUnderPointer() const override { return underPointer; }
    void refresh() override { ++refreshes; }
    void pollDdcBrightness() override { ++ddcPolls; }

    int starts = 0;
    int colorRefreshes = 0;
    int sleeps = 0;
    int refreshes = 0;
    int ddcPolls = 0;
    bool switchable = false;
    std::optional<std::uint32_t> underPointer;
    std::vector<std::pair<double, std::uint32_t>> brightnessSet;
    std::vector<std::uint32_t> turnedOff;
    std::vector<std::uint32_t> turnedOn;
    // The colour-adaptation switches and refreshes, in order.
    std::vector<std::string> calls;
    std::optional<bool> turnOffAnswer = true;
};

}  // namespace korvane::testing
