#pragma once

// formatPercent: a whole percentage as the locale writes it, without fraction digits ("100%" in
// English, "100 %" in German). Nothing is clamped: 130 is "130%", so a reading past full shows as
// it came. Pure; any thread.

#include <string>
#include <string_view>

namespace korvane {

// `locale` is an ICU or POSIX locale name ("de_DE", "en-US"); an unknown one reads as the root
// locale.
std::string formatPercent(int percent, std::string_view locale);

}  // namespace korvane
