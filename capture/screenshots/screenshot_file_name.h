#pragma once

// The file names of screenshots: "Screenshot 2025-01-03 at 14.05.09" in a 24-hour English locale,
// without an extension (each writer adds ".png" or ".jpg" and makes the name unique in its
// folder). The date part has a fixed pattern, the time part the locale's time of day with its
// seconds, every ":" written as "." and every "/" or NUL as "-", so that the name is always one
// file name. Pure functions, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// `locale` an ICU locale id (empty: the process's), `timeZone` an IANA id (empty: the process's).
std::string screenshotFileName(WallTime date, std::string_view locale,
                               std::string_view timeZone = {});

// The common form of screenshot and screen recording names: `nameFormat` (already localised) with
// the date part for its first "{}" and the time part for its second, as screenshotFileName()
// describes them.
std::string capturedFileName(std::string_view nameFormat, WallTime date, std::string_view locale,
                             std::string_view timeZone);

// `name` with every "/" and NUL byte replaced by "-".
std::string withoutPathSeparators(std::string name);

}  // namespace korvane
