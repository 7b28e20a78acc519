#pragma once

// NightShiftStatus: the night light as the Displays page shows it: whether it is on, what ends
// it, and its row's caption. The program's own night light (on until switched off) ends at
// kOwnNightLightEnd the next morning, so that it reads as the desktop's own do: "On Until Later
// Today" before that hour, "On Until Tomorrow" after it. Plain values, any thread.

#include <optional>
#include <string>

#include "platform/display/night_light.h"

namespace korvane {

struct NightShiftStatus {
    enum class Schedule { off, sunsetToSunrise, custom };

    bool isOn = false;
    Schedule schedule = Schedule::off;
    int endHour = 0;
    int endMinute = 0;

    // "Off"; "On Until Sunrise" on the sunset-to-sunrise schedule; otherwise, at `minutesIntoDay`
    // minutes past midnight, "On Until Tomorrow" once the end time has come and "On Until Later
    // Today" before it.
    std::string label(int minutesIntoDay) const;

    bool operator==(const NightShiftStatus&) const = default;
};

// The hour the program's own night light goes off.
inline constexpr int kOwnNightLightEnd = 7;

// The desktop's reading as the page shows it; none stays none.
std::optional<NightShiftStatus> nightShiftStatusOf(
    const std::optional<platform::NightLightReading>& reading);

// Minutes from `minutesIntoDay` until the next kOwnNightLightEnd o'clock, 1 to 1440.
int minutesUntilOwnNightLightEnds(int minutesIntoDay);

}  // namespace korvane
