#pragma once

// NightLightGamma: the program's own night light for a desktop that has none: every lit CRTC's
// gamma ramp keeps less blue and green (the warmth of about 4000 K), through the CRTCs' keeper of
// ramps (crtc_gamma_ramps.h), on until switched off. giveBack() takes the warmth off, and the
// keeper gives the displays their own colours back at the program's end and, after a crash, at
// its next start. Without CRTCs that have a gamma ramp there is no night light (reading() none).
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/night_light.h"
#include "platform/linux/display/internal/gamma_ramps.h"

namespace korvane::platform {

class CrtcGammaRamps;

class NightLightGamma final : public NightLight {
public:
    // What the warm light keeps of each channel.
    static constexpr GammaFactors kWarmth{1.0, 0.83, 0.65};

    // `ramps` outlives the night light.
    explicit NightLightGamma(CrtcGammaRamps& ramps);
    ~NightLightGamma() override;

    std::optional<NightLightReading> reading() const override;
    void setOn(bool on) override;
    Subscription observe(std::function<void()> changed) override;
    void giveBack() override;

private:
    void tell();

    CrtcGammaRamps& ramps_;
    bool on_ = false;
    std::map<int, std::function<void()>> observers_;
    int nextObserver_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
