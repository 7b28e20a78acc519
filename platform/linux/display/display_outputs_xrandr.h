#pragma once

// DisplayOutputsXrandr: the displays of an X server through RandR, on an X connection of its own
// opened at the first use: every connected output, named and identified by its monitor's EDID
// (its name, a hash of the block) where the output carries one, else by the output's own name;
// its place from its CRTC, the primary output as the main display (the one at the desktop's
// origin when none is set), and an output showing another's CRTC picture as that one's mirror.
// Changes come as RandR screen, output and CRTC events. A shade is a DisplayShadeWindowQt window
// where a compositing manager blends it; where none runs, a window cannot be translucent, so the
// display's CRTC gamma ramp is scaled down instead, through the CRTCs' keeper of ramps
// (crtc_gamma_ramps.h, which the night light shares): its own ramp comes back when the shade goes,
// and when the adapter is destroyed. Sleep is DPMS's "off" level. A display is taken
// off the desktop by disabling its output's CRTC (the CRTC's place, mode, rotation and outputs
// kept, and the screen shrunk to the CRTCs still lit) and brought back by setting the kept
// configuration again, the screen grown to hold it; an output the adapter kept nothing for (one an
// earlier run switched off) gets a free CRTC of its own in its preferred mode, right of the others.
// Without an X server or RandR there are no displays; without RandR 1.2 none is switched.
//
// Main thread only: the connection is read from Qt's event loop.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/display_outputs.h"

namespace korvane::platform {

class CrtcGammaRamps;
class DisplayShadeWindowQt;
class X11InputConnection;

class DisplayOutputsXrandr final : public DisplayOutputs {
public:
    // `displayName` empty: $DISPLAY. `ramps`: the keeper of the CRTCs' gamma ramps, which
    // outlives the adapter; none: one of the adapter's own, kept in memory.
    explicit DisplayOutputsXrandr(std::string displayName, CrtcGammaRamps* ramps = nullptr);
    ~DisplayOutputsXrandr() override;
    DisplayOutputsXrandr(const DisplayOutputsXrandr&) = delete;
    DisplayOutputsXrandr& operator=(const DisplayOutputsXrandr&) = delete;

    std::vector<DisplayOutput> outputs() override;
    Subscription onChange(std::function<void()> changed) override;
    void setShade(std::uint32_t displayID, std::optional<double> opacity) override;
    void sleepDisplays() override;
    bool canSwitchDisplays() override;
    bool setEnabled(std::uint32_t displayID, bool on) override;

private:
    // What a CRTC showed before one of its outputs was taken off it (X ids as plain integers).
    struct SwitchedOffCrtc {
        unsigned long crtc = 0;
        int x = 0;
        int y = 0;
        unsigned long mode = 0;
        unsigned short rotation = 1;  // not turned
    };
    bool connect();
    bool compositorRuns() const;
    void dimByGamma(const DisplayOutput& output, double opacity);
    void restoreGamma(std::uint32_t displayID);

    std::string displayName_;
    std::unique_ptr<X11InputConnection> connection_;
    int randrEventBase_ = -1;
    bool triedToConnect_ = false;
    Subscription events_;
    Observable<int> changes_{0};
    std::map<std::uint32_t, std::unique_ptr<DisplayShadeWindowQt>> shades_;
    std::unique_ptr<CrtcGammaRamps> ownRamps_;
    CrtcGammaRamps* ramps_ = nullptr;
    // The displays shaded by gamma, and the CRTC each shows on.
    std::map<std::uint32_t, unsigned long> dimmed_;
    std::map<std::uint32_t, std::unique_ptr<SwitchedOffCrtc>> switchedOff_;
};

}  // namespace korvane::platform
