#include "tools/timer/timer_dial.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr double kLongestDialSeconds = 86'399;

// `value` wrapped into 0 ... modulus − 1, below 0 from the top.
int wrappedDialValue(int value, int modulus) {
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

}  // namespace

TimerDial TimerDial::ofSeconds(double length) {
    const double rounded = std::isnan(length) ? 0 : std::round(length);
    const int total = static_cast<int>(std::clamp(rounded, 0.0, kLongestDialSeconds));
    return TimerDial{total / 3600, total % 3600 / 60, total % 60};
}

TimerDial TimerDial::stepping(Unit unit, int steps) const {
    if (steps == 0)
        return *this;
    TimerDial dial = *this;
    int& value = unit == Unit::hours     ? dial.hours
                 : unit == Unit::minutes ? dial.minutes
                                         : dial.seconds;
    const int step = unit == Unit::seconds ? 5 : 1;
    const int modulus = unit == Unit::hours ? 24 : 60;
    int next = value + steps * step;
    if (value % step != 0) {
        const int base = value - value % step;
        next = steps > 0 ? base + steps * step : base + (steps + 1) * step;
    }
    value = wrappedDialValue(next, modulus);
    return dial;
}

}  // namespace korvane
