#pragma once

// A short span of time as seconds with one decimal, in the locale's abbreviated unit ("2.0 sec",
// "0.5 sec", "12.3 sec" in English; halves to the even digit: 0.25 is "0.2 sec"). For the values
// of seconds sliders and the response time of a check. Pure; any thread.

#include <string>
#include <string_view>

namespace korvane {

// `locale` is an ICU locale id (userFormatLocale()); not finite counts as 0. Plain digits and
// " s" should ICU fail.
std::string formatSecondsWithOneDecimal(double seconds, std::string_view locale);

}  // namespace korvane
