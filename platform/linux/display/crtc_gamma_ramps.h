#pragma once

// CrtcGammaRamps: the one keeper of the X server's CRTC gamma ramps the program changes, so that
// what changes them composes: a display's shade (where no compositor blends a shade window) and
// the night light's warmth each set their factors, and the CRTC shows its own ramp scaled by all
// of them. The first time the program changes a CRTC its own ramp is read and kept, in memory and
// in `savedFile` (written atomically) for as long as any CRTC is changed; a CRTC left with no
// factor gets its own ramp back, and the file goes with the last. At construction, a file that
// an earlier run left behind (it ended without giving the ramps back) is given back first and
// removed. On an X connection of its own, opened at first use; without an X server or RandR
// there are no CRTCs and nothing is changed.
//
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/display/internal/gamma_ramps.h"

namespace korvane::platform {

enum class GammaAdjustment { shade, warmth };

class CrtcGammaRamps {
public:
    // `displayName` empty: $DISPLAY. `savedFile` empty: the own ramps are kept in memory only.
    CrtcGammaRamps(std::string displayName, std::filesystem::path savedFile);
    // Gives every ramp back.
    ~CrtcGammaRamps();
    CrtcGammaRamps(const CrtcGammaRamps&) = delete;
    CrtcGammaRamps& operator=(const CrtcGammaRamps&) = delete;

    // The CRTCs that show a picture and have a gamma ramp; empty without X or RandR.
    std::vector<unsigned long> crtcs();
    // The CRTC an output shows on; none when it shows on none.
    std::optional<unsigned long> crtcOf(std::uint32_t output);
    // Sets (or, with none, takes off) the factors of `adjustment` on `crtc`.
    void adjust(unsigned long crtc, GammaAdjustment adjustment,
                std::optional<GammaFactors> factors);
    // Every CRTC gets its own ramp back.
    void giveBackAll();

private:
    struct Changed {
        GammaRamp own;
        std::map<GammaAdjustment, GammaFactors> factors;
    };
    class Connection;

    bool connect();
    void show(unsigned long crtc, const GammaRamp& ramp);
    void save();
    void giveBackLeftOver();

    std::string displayName_;
    std::filesystem::path savedFile_;
    std::unique_ptr<Connection> connection_;
    bool triedToConnect_ = false;
    std::map<unsigned long, Changed> changed_;
};

}  // namespace korvane::platform
