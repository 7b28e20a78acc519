#pragma once

// Whole numbers written out in words by a locale's spell-out rules (CLDR, through ICU's rule-based
// number formatter): in "en_US_POSIX" 42 is "forty-two", 101 "one hundred one" and -7 "minus
// seven". Pure; any thread (each thread keeps its own formatter).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// `locale` is an ICU or POSIX locale name; nothing when ICU has no spell-out rules for it, the
// formatting fails or the number is beyond the rules' words (10^18 and more in English).
std::optional<std::string> spelledOutNumber(std::int64_t value, std::string_view locale);

}  // namespace korvane
