#pragma once

// NightLightSim: a night light in memory, present or not; switching it tells the observers, and
// giveBack() is counted. Main thread.

#include <functional>
#include <map>
#include <optional>

#include "platform/display/night_light.h"

namespace korvane::platform {

class NightLightSim final : public NightLight {
public:
    // Where `present` is false the desktop has none.
    explicit NightLightSim(bool present = true) : present_(present) {}

    std::optional<NightLightReading> reading() const override {
        return present_ ? std::optional<NightLightReading>(shown) : std::nullopt;
    }
    void setOn(bool on) override {
        if (!present_)
            return;
        shown.isOn = on;
        tell();
    }
    Subscription observe(std::function<void()> changed) override {
        const int id = next_++;
        observers_[id] = std::move(changed);
        return Subscription([this, id] { observers_.erase(id); });
    }
    void giveBack() override {
        ++givenBack;
        shown.isOn = false;
    }
    // The desktop changed it by itself.
    void report(NightLightReading reading) {
        shown = reading;
        tell();
    }

    NightLightReading shown;
    int givenBack = 0;

private:
    void tell() {
        auto observers = observers_;
        for (auto& [id, changed] : observers)
            changed();
    }

    bool present_;
    std::map<int, std::function<void()>> observers_;
    int next_ = 0;
};

}  // namespace korvane::platform
