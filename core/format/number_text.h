#pragma once

// Whole numbers as a locale writes them, with its grouping ("1,234" in English, "1.234" in
// German). Pure; any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// `locale` is an ICU or POSIX locale name ("de_DE", "en-US"); an unknown one reads as the root
// locale. Plain decimal digits should ICU fail.
std::string formatInteger(std::int64_t value, std::string_view locale);

}  // namespace korvane
