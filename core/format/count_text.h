#pragma once

// countText: a text with a count in it, in the form the locale's plural rules ask for that count.
// The English catalogue holds two forms, `one` ("{} word") and `other` ("{} words"); ICU's rules
// pick between them (English, German: one for 1 only; French: one for 0 and 1), and the chosen
// form's "{}" takes the count written in the locale's digits. Both forms are already localized
// by the caller. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// `locale`: an ICU locale id; empty for the process's default.
std::string countText(std::int64_t count, std::string_view one, std::string_view other,
                      std::string_view locale = {});

}  // namespace korvane
