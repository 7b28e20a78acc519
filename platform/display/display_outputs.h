#pragma once

// DisplayOutputs: the displays connected to the desktop as its display server lists them, each
// with a stable identity, its place, whether it mirrors another, and the shades that dim them.
// Coordinates are the desktop's own (pixels from its top-left corner, y down). Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane::platform {

struct DisplayOutput {
    std::uint32_t id = 0;  // the display server's id of the output
    // Stable across runs and ports: made from the monitor's own description where it has one,
    // else the output's name.
    std::string uuid;
    std::string name;        // the monitor's name, else the output's ("HDMI-1")
    std::string connector;   // the output's name
    bool isBuiltIn = false;  // a laptop's own panel
    bool isPrimary = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::optional<std::uint32_t> mirrors;  // the output whose picture this one repeats
    bool isInUse = false;                  // shows a picture now

    bool operator==(const DisplayOutput&) const = default;
};

class DisplayOutputs {
public:
    virtual ~DisplayOutputs() = default;

    // Every connected display, in the server's order; empty when there is no server to ask.
    virtual std::vector<DisplayOutput> outputs() = 0;
    // Calls `changed` on the main thread after displays come, go or move, until the token goes.
    [[nodiscard]] virtual Subscription onChange(std::function<void()> changed) = 0;

    // Lays a black shade of `opacity` (0 to 1) over the display, above every window and letting
    // the pointer through; none (or 0 and below) takes it away. A display without a picture
    // changes nothing.
    virtual void setShade(std::uint32_t displayID, std::optional<double> opacity) = 0;
    // Puts every display to sleep at once (power saving); they wake at the next input.
    virtual void sleepDisplays() = 0;

    // Whether this desktop can take a single display off and bring it back.
    virtual bool canSwitchDisplays() = 0;
    // Takes the display off the desktop (`on` false: it shows nothing, and the desktop no longer
    // reaches onto it) or brings it back (`on` true) at the place and size it had, or where the
    // display server knows nothing of that, at its own preferred size right of the others. True
    // when the display server did it; a display it does not list gives false.
    virtual bool setEnabled(std::uint32_t displayID, bool on) = 0;
};

}  // namespace korvane::platform
