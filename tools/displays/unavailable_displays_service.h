#pragma once

// UnavailableDisplaysService: the program's display control until it reaches the displays:
// brightness, colour adaptation and sleep do nothing, and turning a display off is not possible
// (none). It records nothing. Main thread.

#include <cstdint>
#include <optional>

#include "tools/displays/displays_service.h"

namespace korvane {

class UnavailableDisplaysService final : public DisplaysService {
public:
    void start() override {}
    void setNightShift(bool) override {}
    void setTrueTone(bool) override {}
    void refreshColorAdaptation() override {}
    void setBrightness(double, std::uint32_t) override {}
    std::optional<bool> turnOff(std::uint32_t) override { return std::nullopt; }
    void turnOn(std::uint32_t) override {}
    void sleepDisplays() override {}
};

}  // namespace korvane
