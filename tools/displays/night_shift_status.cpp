#include "tools/displays/night_shift_status.h"

#include "core/localized.h"

namespace korvane {

namespace {

constexpr int kMinutesADay = 24 * 60;

}  // namespace

std::string NightShiftStatus::label(int minutesIntoDay) const {
    if (!isOn)
        return localized("NightShiftStatus", "Off");
    if (schedule == Schedule::sunsetToSunrise)
        return localized("NightShiftStatus", "On Until Sunrise");
    return minutesIntoDay >= endHour * 60 + endMinute
               ? localized("NightShiftStatus", "On Until Tomorrow")
               : localized("NightShiftStatus", "On Until Later Today");
}

std::optional<NightShiftStatus> nightShiftStatusOf(
    const std::optional<platform::NightLightReading>& reading) {
    if (!reading)
        return std::nullopt;
    using Ends = platform::NightLightReading::Ends;
    switch (reading->ends) {
        case Ends::whenSwitchedOff:
            return NightShiftStatus{reading->isOn, NightShiftStatus::Schedule::off,
                                    kOwnNightLightEnd, 0};
        case Ends::atSunrise:
            return NightShiftStatus{reading->isOn, NightShiftStatus::Schedule::sunsetToSunrise, 0,
                                    0};
        case Ends::atScheduleEnd:
            return NightShiftStatus{reading->isOn, NightShiftStatus::Schedule::custom,
                                    reading->endHour, reading->endMinute};
    }
    return std::nullopt;
}

int minutesUntilOwnNightLightEnds(int minutesIntoDay) {
    const int left = (kOwnNightLightEnd * 60 - minutesIntoDay) % kMinutesADay;
    return left <= 0 ? left + kMinutesADay : left;
}

}  // namespace korvane
