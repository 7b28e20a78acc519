#pragma once

// When a mirrored notification came, as the Notifications page writes it: the time alone on the
// same day, the abbreviated weekday and time within the last six days, the day, abbreviated month
// and time before that; and the complete date with the short time for its tooltip and assistive
// tools. `locale` is an ICU locale id or BCP 47 tag, `timeZone` an IANA id (empty: the process's).
// Never fails: a locale ICU cannot format reads as its fallback. Plain functions, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

std::string notificationTimeText(WallTime arrived, WallTime now, std::string_view locale,
                                 std::string_view timeZone = {});

std::string notificationFullDateText(WallTime arrived, std::string_view locale,
                                     std::string_view timeZone = {});

}  // namespace korvane
