#pragma once

// The ICU date formats and time zones the texts of times and dates use, kept once made: making
// one reads the locale's data and, for a skeleton, works its pattern out, which costs far more
// than writing a moment with it (a weather page writes some sixty times and days at each
// rebuild). Each thread keeps its own, as ICU's formats may not be used by two threads at once;
// a cache holds at most a few dozen and starts again when full. The formats come without a time
// zone of their own: the caller sets the zone it writes in before each use.

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <string_view>

namespace korvane {

// The format of `dateStyle` and `timeStyle` in `locale` (empty: the process's default locale);
// none when ICU cannot make it.
icu::DateFormat* cachedDateTimeFormat(icu::DateFormat::EStyle dateStyle,
                                      icu::DateFormat::EStyle timeStyle, std::string_view locale);
// The format of an ICU skeleton ("EEE", "j") in `locale`; none when ICU cannot make it.
icu::DateFormat* cachedSkeletonFormat(std::string_view skeleton, std::string_view locale);
// The time zone of an IANA id, or the process's own for an empty id (read anew each call, so
// that a change of the system's zone shows); an unknown id gives ICU's unknown zone (UTC).
const icu::TimeZone& cachedTimeZone(std::string_view id);

}  // namespace korvane
