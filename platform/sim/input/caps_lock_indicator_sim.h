#pragma once

// CapsLockIndicatorSim: a caps-lock indicator a test switches with set(), which tells every
// handler; `followable` false refuses to follow changes. Deterministic.

#include "platform/input/caps_lock_indicator.h"

namespace korvane::platform {

class CapsLockIndicatorSim final : public CapsLockIndicator {
public:
    std::optional<bool> isOn() override { return state_.get(); }
    std::optional<Subscription> onChange(std::function<void(bool on)> changed) override {
        if (!followable)
            return std::nullopt;
        return state_.subscribe(std::move(changed));
    }

    void set(bool on) { state_.set(on); }

    bool followable = true;

private:
    Observable<bool> state_{false};
};

}  // namespace korvane::platform
