#pragma once

// Duration texts: a number of seconds written as localized text in the forms the island's
// messages, strips, menus and timer pages use. The words, abbreviations and separators are ICU's
// for the locale; the units, widths and rounding are fixed here. `locale` is an ICU locale id or
// BCP 47 tag ("en_US", "de-DE"); an unknown one reads as ICU's fallback, an empty one as the
// user's format locale (core/format/format_locale.h).
// Seconds that are not finite, or beyond the range of 64-bit whole numbers once rounded, give the
// text for 0. Plain functions without state, any thread.

#include <string>
#include <string_view>

#include "tools/timer/timer_dial.h"

namespace korvane {

// Seconds rounded up; under a minute in seconds, else in hours and minutes (at most two units,
// zero units hidden, the minutes rounded up): 61 -> "2 min", 3661 -> "1 hr, 2 min".
std::string shortDurationText(double seconds, std::string_view locale);

// Seconds rounded to nearest; hours, minutes and seconds, zero units hidden: 3605 -> "1 hr, 5 sec".
std::string fullDurationText(double seconds, std::string_view locale);

// Whole seconds, never below 0, in seconds alone with the unit written out: 3 -> "3 seconds",
// 1 -> "1 second" (assistive tools read countdowns so).
std::string spelledSecondsText(long long seconds, std::string_view locale);
// Seconds cut to whole; as a clock: 245 -> "4:05", 3723 -> "1:02:03"; negative -> "0:00".
std::string clockDurationText(double seconds, std::string_view locale);

// One narrow unit: seconds under a minute, else whole minutes rounded up under an hour, else whole
// hours: 45 -> "45s", 61 -> "2m", 3541 -> "1h", 7141 -> "2h".
std::string narrowDurationText(double seconds, std::string_view locale);

// Whole hours, or whole minutes under an hour, as fullDurationText ("2 hr", "5 min"); any other
// length as clockDurationText ("1:30", "1:30:00").
std::string adaptiveDurationText(double seconds, std::string_view locale);

// The unit's abbreviated word as it stands after the number two, digits and surrounding spaces
// removed, for column headings ("hr", "min", "sec" in English).
std::string durationUnitText(TimerDial::Unit unit, std::string_view locale);

}  // namespace korvane
