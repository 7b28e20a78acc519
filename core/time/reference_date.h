#pragma once

// Stored dates as seconds since 2001-01-01 00:00:00 UTC, with fraction: the form the program's
// stores have always written. Pure; any thread.

#include "core/time/clock.h"

namespace korvane {

double secondsSinceReferenceDate(WallTime time);
// A value that is not finite or lies past what a WallTime holds gives the reference date.
WallTime wallTimeFromReferenceSeconds(double seconds);

}  // namespace korvane
