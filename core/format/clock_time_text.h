#pragma once

// Clock time text: a moment written as the time of day alone, the locale's hour and minutes in
// its hour cycle ("3:07 PM" in en_US, "15:07" in de_DE and en_US@hours=h23), the one way the
// views write a time of day; or as its day alone in the long date style ("December 15, 2026"), as
// document titles date themselves, or in the abbreviated date style with or without its time
// ("Dec 15, 2026", "Dec 15, 2026, 3:07 PM"), as headers date a session. Plain functions without
// state, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// The time of day of `moment` in `timeZone` (an IANA id such as "Europe/Berlin"; empty: the
// process's time zone), without a date, in `locale`'s short time (an ICU locale id or BCP 47
// tag; an unknown one reads as ICU's fallback; empty: the process's default locale, the program's
// format locale), its hours counted in the locale's hour cycle. Empty only when ICU cannot format
// at all.
std::string shortTimeText(WallTime moment, std::string_view locale, std::string_view timeZone = {});

// The day of `moment` without its time, in `locale`'s long date style; `locale` and `timeZone` as
// above.
std::string longDateText(WallTime moment, std::string_view locale, std::string_view timeZone = {});

// The day of `moment` without its time, in `locale`'s abbreviated (medium) date style.
std::string abbreviatedDateText(WallTime moment, std::string_view locale,
                                std::string_view timeZone = {});

// `moment` in `locale`'s abbreviated date style followed by its short time style.
std::string abbreviatedDateTimeText(WallTime moment, std::string_view locale,
                                    std::string_view timeZone = {});

// The time of day of `moment` with its seconds ("2:05:09 PM" in en_US, "14:05:09" in de_DE), in
// `locale`'s medium time style; `locale` and `timeZone` as above.
std::string mediumTimeText(WallTime moment, std::string_view locale,
                           std::string_view timeZone = {});
// `moment` in a fixed date pattern (ICU's pattern syntax, "yyyy-MM-dd"), in the Gregorian calendar
// and the "en_US_POSIX" locale, so that file names never depend on the user's calendar or digits;
// `timeZone` as above. Empty when the pattern cannot be used.
std::string posixDateText(WallTime moment, std::string_view pattern,
                          std::string_view timeZone = {});
// Whether both moments fall on the same calendar day in `timeZone` (empty: the process's).
bool onSameDay(WallTime first, WallTime second, std::string_view timeZone = {});
// The minutes since midnight of `moment`'s day in `timeZone` (empty: the process's), 0 to 1439:
// 7:30 PM is 1170. 0 when ICU cannot tell.
int minutesIntoDay(WallTime moment, std::string_view timeZone = {});

}  // namespace korvane
