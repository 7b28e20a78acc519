#pragma once

// skeletonDateText: a moment written with the date fields an ICU skeleton names, in the order and
// punctuation the locale uses for them ("dMMM" gives "Dec 15" in en_US and "15. Dez." in de_DE;
// "EEEdMMM" adds the abbreviated weekday, "dMMMy" the year). Plain function, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// `locale` is an ICU locale id or BCP 47 tag (empty: the process's default locale); `timeZone` an
// IANA id (empty: the process's time zone). Empty when ICU cannot build a format for the skeleton.
std::string skeletonDateText(WallTime moment, std::string_view skeleton,
                             std::string_view locale = {}, std::string_view timeZone = {});

}  // namespace korvane
