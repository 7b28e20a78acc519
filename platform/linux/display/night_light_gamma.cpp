#include "platform/linux/display/night_light_gamma.h"

#include <memory>
#include <utility>

#include "platform/linux/display/crtc_gamma_ramps.h"

namespace korvane::platform {

NightLightGamma::NightLightGamma(CrtcGammaRamps& ramps) : ramps_(ramps) {}

NightLightGamma::~NightLightGamma() {
    giveBack();
}

std::optional<NightLightReading> NightLightGamma::reading() const {
    if (ramps_.crtcs().empty())
        return std::nullopt;
    return NightLightReading{.isOn = on_, .ends = NightLightReading::Ends::whenSwitchedOff};
}

void NightLightGamma::setOn(bool on) {
    const auto crtcs = ramps_.crtcs();
    if (crtcs.empty())
        return;
    for (unsigned long crtc : crtcs)
        ramps_.adjust(crtc, GammaAdjustment::warmth,
                      on ? std::optional<GammaFactors>(kWarmth) : std::nullopt);
    if (std::exchange(on_, on) != on)
        tell();
}

Subscription NightLightGamma::observe(std::function<void()> changed) {
    const int id = nextObserver_++;
    observers_[id] = std::move(changed);
    return Subscription([this, id, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock())
            observers_.erase(id);
    });
}

void NightLightGamma::giveBack() {
    if (!on_)
        return;
    for (unsigned long crtc : ramps_.crtcs())
        ramps_.adjust(crtc, GammaAdjustment::warmth, std::nullopt);
    on_ = false;
    tell();
}

void NightLightGamma::tell() {
    auto observers = observers_;
    for (auto& [id, changed] : observers)
        if (observers_.contains(id))
            changed();
}

}  // namespace korvane::platform
