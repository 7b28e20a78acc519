#include "tools/displays/night_shift_status.h"

#include "core/localized.h"

namespace korvane {

namespace {

constexpr const char* kContext = "NightShiftStatus";
constexpr int kMinutesADay = 24 * 60;

}  // namespace

std::string NightShiftStatus::label(int minutesIntoDay) const {
    if (!isOn)
        return localized(kContext, "Off");
    if (schedule == Schedule::sunsetToSunrise)
        return localized(kContext, "On Until Sunrise");
    return minutesIntoDay >= endHour * 60 + endMinute ? localized(kContext, "On Until Tomorrow")
                                                      : localized(kContext, "On Until Later Today");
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
