#pragma once

// Two texts about a clip that the clip cards and the home widgets show: its content in one short
// text, and how long ago it was copied. Pure; any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "tools/clipboard/clips/clip.h"

namespace korvane {

// Text: the preview, cut to `limit` characters and "…"; link: the link; picture: "640 × 480";
// files: the paths a line each; colour: the hex and its rgb() text. None without the field.
std::optional<std::string> clipSummaryText(const Clip& clip, std::size_t limit);

// "now" under a minute (and for a date after `now`), else the largest whole unit before `now`
// in the locale's short relative wording ("5 min. ago", "yesterday"), as ICU words it.
std::string clipRelativeAgeText(WallTime date, WallTime now, std::string_view locale);

}  // namespace korvane
