#pragma once

// ISO-8601 timestamps as stores write them: UTC, "2026-01-31T12:00:00Z". Reading also accepts
// fractional seconds ("2026-01-31T12:00:00.250Z") and a numeric offset ("+02:00", "+0200") in place
// of "Z". Pure functions, safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// UTC text with whole seconds (earlier instants round down), or with milliseconds
// ("2026-01-31T12:00:00.250Z") when `fractionalSeconds` is set.
std::string formatIso8601(WallTime time, bool fractionalSeconds = false);

// The instant written in `text`, or nullopt when it is not a complete, valid timestamp (bad
// calendar date, hour past 23, missing zone, trailing characters).
std::optional<WallTime> parseIso8601(std::string_view text);

}  // namespace korvane
