#include "platform/linux/display/night_light_desktop.h"

#include <memory>
#include <utility>

namespace korvane::platform {

DesktopNightLight::DesktopNightLight(NightLight& desktops, NightLight& own)
    : desktops_(desktops), own_(own) {
    watchDesktops_ = desktops_.observe([this] {
        if (desktops_.reading())
            own_.giveBack();
    });
}

std::optional<NightLightReading> DesktopNightLight::reading() const {
    if (auto desktops = desktops_.reading())
        return desktops;
    return own_.reading();
}

void DesktopNightLight::setOn(bool on) {
    if (desktops_.reading())
        desktops_.setOn(on);
    else
        own_.setOn(on);
}

Subscription DesktopNightLight::observe(std::function<void()> changed) {
    auto shared = std::make_shared<std::function<void()>>(std::move(changed));
    auto desktops = std::make_shared<Subscription>(desktops_.observe([shared] { (*shared)(); }));
    auto own = std::make_shared<Subscription>(own_.observe([shared] { (*shared)(); }));
    return Subscription([desktops, own] {
        desktops->reset();
        own->reset();
    });
}

void DesktopNightLight::giveBack() {
    own_.giveBack();
}

}  // namespace korvane::platform
