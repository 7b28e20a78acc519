#pragma once

// DdcMonitors: external monitors reached over DDC/CI, whose brightness the program reads and sets
// on the monitor itself. A monitor is found by the display server's name of the output it hangs
// on ("HDMI-1", "DP-2"); a link to it runs its transfers one at a time, off the main thread, on a
// queue of that monitor's own, and answers on the main thread. What a machine cannot reach (no
// DDC line for the output, no access to it) gives no link: "not available".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/ddc_packets.h"

namespace korvane::platform {

class DdcLink {
public:
    virtual ~DdcLink() = default;

    // Reads the monitor's brightness; `done` hears on the main thread the reading, or none when
    // the monitor gave no valid answer.
    virtual void readBrightness(std::function<void(std::optional<DdcReading>)> done) = 0;
    // Sets the monitor's brightness to `raw` (between 0 and the maximum it reported); `done`
    // hears on the main thread whether the monitor took it.
    virtual void writeBrightness(std::uint16_t raw, std::function<void(bool)> done) = 0;
};

class DdcMonitors {
public:
    virtual ~DdcMonitors() = default;

    // Opens the DDC/CI line of the monitor on the output named `connector`, for the display
    // `displayID`; `done` hears on the main thread the link, or none when there is no line to it.
    virtual void open(std::uint32_t displayID, const std::string& connector,
                      std::function<void(std::shared_ptr<DdcLink>)> done) = 0;
};

}  // namespace korvane::platform
