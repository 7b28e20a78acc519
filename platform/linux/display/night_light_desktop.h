#pragma once

// DesktopNightLight: the night light the Displays page switches: the desktop's own where it has
// one (GNOME's), else the program's own warm gamma ramps. Once the desktop's own shows up the
// program's warmth is taken off, so that the two never warm the displays twice.
//
// Main thread only; both night lights outlive it.

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/night_light.h"

namespace korvane::platform {

class DesktopNightLight final : public NightLight {
public:
    DesktopNightLight(NightLight& desktops, NightLight& own);

    std::optional<NightLightReading> reading() const override;
    void setOn(bool on) override;
    Subscription observe(std::function<void()> changed) override;
    void giveBack() override;

private:
    NightLight& desktops_;
    NightLight& own_;
    Subscription watchDesktops_;
};

}  // namespace korvane::platform
