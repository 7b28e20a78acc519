#pragma once

// The texts of a weather reading's values, so that every view formats a value the same way:
// times, hours and weekdays in the time zone and locale the caller passes (the place's zone, so
// that times read as the place's local times), wind speeds and precipitation amounts in the unit
// the locale prefers for them (the readings keep km/h and millimetres), and precipitation chances
// as whole tens of percent. `timeZone` is an IANA id (empty: the process's zone); `locale` an
// ICU locale id or BCP 47 tag. Pure functions, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// The time of day alone in the locale's short time style ("3:05 PM", "15:05").
std::string weatherTimeText(WallTime moment, std::string_view timeZone, std::string_view locale);

// A whole hour (minute 0; its seconds are not looked at) as the hour alone ("3 PM", "15 Uhr");
// any other time as weatherTimeText().
std::string weatherHourText(WallTime moment, std::string_view timeZone, std::string_view locale);

// A time as a sentence writes it ("Rain likely around 3 PM", "… gegen 15 Uhr"): a whole hour as
// weatherHourText() where the locale's hour alone says it is a time (by its day period or its
// word for the hour); where it is a bare number ("06" in en_GB), and at any other time, as
// weatherTimeText() ("06:00"), since a number alone reads as no time.
std::string weatherSentenceTimeText(WallTime moment, std::string_view timeZone,
                                    std::string_view locale);

// The weekday alone, abbreviated ("Tue") and in full ("Tuesday").
std::string shortWeekdayText(WallTime moment, std::string_view timeZone, std::string_view locale);
std::string weekdayText(WallTime moment, std::string_view timeZone, std::string_view locale);

// A wind speed given in km/h, in the locale's unit for wind, abbreviated, as a whole number
// ("10 km/h", "6 mph").
std::string windSpeedText(double kilometresPerHour, std::string_view locale);

// An amount given in millimetres in the locale's unit for snowfall (`snow`) or rainfall, with as
// many fraction digits as it needs up to 0 from 10 on, 1 from 1 on, and below 1 two for inches,
// one otherwise ("12 mm", "2.3 mm", "0.5 mm", "0.02 in").
std::string precipitationAmountText(double millimetres, bool snow, std::string_view locale);

// A chance (0 to 1) as a percentage rounded to whole tens, halves away from zero (0.15 gives
// 20); none below 20, and none for a chance that is not a number or lies outside 0 to 1.
std::optional<std::int64_t> precipitationChancePercent(double chance);

}  // namespace korvane
