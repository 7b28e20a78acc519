#pragma once

// MandarinNumberNormalizer: every number written in digits turned into Chinese numerals, by
// fourteen pattern rules applied one after another: dates (years digit by digit, "号" read as
// "日"), clock times, amounts after ¥ ￥ $ € £, percentages, fractions (denominator first),
// decimals and plain integers (groups of four digits with 万 亿 兆, 零 for skipped places).
// Runs too long for 64 bits keep their digits; full-width digits are read by the date and time
// rules but a bare run of them stays as written. Pure function over patterns compiled once; any
// thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::speech::MandarinNumberNormalizer {

std::string normalize(std::string_view text);

// The reading of one integer (exposed for the pipeline's callers and tests).
std::string readInteger(std::int64_t value);

}  // namespace korvane::speech::MandarinNumberNormalizer
