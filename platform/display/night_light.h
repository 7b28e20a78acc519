#pragma once

// NightLight: the desktop's night light, which warms the displays' colours in the evening: whether
// it is on now and what ends it, and switching it on or off. Where the desktop has one of its own
// (GNOME's) that one is read and switched, with its schedule; elsewhere the program warms the
// displays itself, on until switched off, and gives them back their own colours when it ends (and,
// after a crash, at its next start). Where neither can be done reading() answers none and
// switching does nothing.
//
// Main thread: called there; `changed` runs there.

#include <functional>
#include <optional>

#include "core/observable.h"

namespace korvane::platform {

struct NightLightReading {
    // What ends a night light that is on: nothing but switching it off, the sunrise, or the end
    // of a schedule at `endHour`:`endMinute`.
    enum class Ends { whenSwitchedOff, atSunrise, atScheduleEnd };

    bool isOn = false;
    Ends ends = Ends::whenSwitchedOff;
    int endHour = 0;
    int endMinute = 0;

    bool operator==(const NightLightReading&) const = default;
};

class NightLight {
public:
    virtual ~NightLight() = default;

    // The night light now; none where this desktop has none to read or make.
    virtual std::optional<NightLightReading> reading() const = 0;
    // Switches it on or off; the change shows in reading() once it took.
    virtual void setOn(bool on) = 0;
    // `changed` runs whenever the reading may have changed. Destroying the token stops it.
    [[nodiscard]] virtual Subscription observe(std::function<void()> changed) = 0;
    // Gives the displays back the colours they had before the program warmed them (its end);
    // nothing where the desktop's own night light is in use.
    virtual void giveBack() = 0;
};

}  // namespace korvane::platform
