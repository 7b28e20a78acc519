#pragma once

// Relative day text: a moment's day as a heading of a list of days writes it, counted from a
// given moment rather than from the computer's clock: "Today", "Yesterday" or "Tomorrow" for the
// day of `now`, the day before and the day after, else the day in the locale's medium date style
// ("Jun 7, 2026"), capitalized to stand alone. A plain function; its formats are kept per thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// The day of `moment` counted from the day of `now`, both read in `timeZone` (an IANA id; empty:
// the process's time zone), in `locale` (an ICU locale id; empty: the process's default locale).
// Empty only when ICU cannot format at all.
std::string relativeDayText(WallTime moment, WallTime now, std::string_view locale = {},
                            std::string_view timeZone = {});

}  // namespace korvane
