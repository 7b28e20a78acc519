#pragma once

// The base name of a saved screen recording, without its extension: "Screen Recording 2025-03-04
// at 14.05.03" in a 24-hour English locale. The date part has a fixed pattern (the one screenshot
// names use), the time part the locale's time of day with seconds, every ":" written as "." and
// every "/" or NUL as "-", so that the name is always a single file name. Not made unique: two
// recordings of the same second share it. Pure, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// `locale` an ICU locale id (empty: the process's), `timeZone` an IANA id (empty: the process's).
std::string screenRecordingFileName(WallTime date, std::string_view locale,
                                    std::string_view timeZone = {});

}  // namespace korvane
