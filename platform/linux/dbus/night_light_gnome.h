#pragma once

// NightLightGnome: GNOME's own night light, from its settings daemon's colour plugin on the
// session bus (org.gnome.SettingsDaemon.Color at /org/gnome/SettingsDaemon/Color): it is on now
// while its NightLightActive says so, followed through PropertiesChanged and through the name's
// owner coming and going. What ends it is GNOME's schedule, read from its settings
// (org.gnome.settings-daemon.plugins.color): the sunrise on the automatic schedule (and where the
// settings cannot be read, GNOME's default), else the schedule's end. Switching it off sets
// DisabledUntilTomorrow, as GNOME's own "off until tomorrow" does; switching it on clears that,
// and turns the night light on in GNOME's settings where it was off there. Where the plugin does
// not run, reading() is none and switching does nothing; nothing is logged, as most desktops have
// none. giveBack() does nothing: the colours are GNOME's.
//
// Main thread (the thread of the Qt event loop).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/night_light.h"

namespace korvane::platform {

class NightLightGnome final : public NightLight {
public:
    // The session bus, or with `busAddress` set the bus at that address (tests run a bus of
    // their own).
    explicit NightLightGnome(std::string busAddress = {});
    ~NightLightGnome() override;
    NightLightGnome(const NightLightGnome&) = delete;
    NightLightGnome& operator=(const NightLightGnome&) = delete;

    std::optional<NightLightReading> reading() const override;
    void setOn(bool on) override;
    Subscription observe(std::function<void()> changed) override;
    void giveBack() override {}

    class Client;

private:
    std::unique_ptr<Client> client_;
};

}  // namespace korvane::platform
