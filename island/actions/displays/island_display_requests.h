#pragma once

// IslandDisplayRequests: what the Displays page asks: brightness, turning a display off or on,
// keeping it off, sleeping the displays, Night Shift and True Tone. IslandDisplayActions carries
// them out; the views reach it through IslandActions::displays(). Main thread only.

#include <cstdint>

namespace korvane {

class IslandDisplayRequests {
public:
    virtual ~IslandDisplayRequests() = default;

    virtual void setBrightness(std::uint32_t displayID, double brightness) = 0;
    virtual void turnOff(std::uint32_t displayID) = 0;
    virtual void turnOn(std::uint32_t displayID) = 0;
    virtual void keepOff(std::uint32_t displayID) = 0;
    virtual void sleepDisplays() = 0;
    virtual void setNightShift(bool on) = 0;
    virtual void setTrueTone(bool on) = 0;
};

}  // namespace korvane
