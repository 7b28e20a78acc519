#pragma once

// Numbers as a locale writes them, with its grouping and decimal sign ("1,234.5" in English,
// "1.234,5" in German). Pure; any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// `locale` is an ICU or POSIX locale name ("de_DE", "en-US"); an unknown one reads as the root
// locale. Plain decimal digits should ICU fail.
std::string formatInteger(std::int64_t value, std::string_view locale);
// `value` with exactly `fractionDigits` digits after the decimal sign (0 to 15), halves to the
// even digit: 4.25 with one digit is "4.2". Not finite reads as 0.
std::string formatDecimal(double value, int fractionDigits, std::string_view locale);

}  // namespace korvane
