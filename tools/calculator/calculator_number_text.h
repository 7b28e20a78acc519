#pragma once

// Calculator values and text, every way the calculator needs: the locale-free text inside number
// tokens, answers rounded to 15 significant digits, the text shown on screen (the locale's
// grouping, a typographic minus, scientific form outside 1e−9 ... 1e15), the plain text copied or
// typed into other programs, a whole line as shown, and the reader of pasted numbers whatever
// their separators. `locale` is an ICU or POSIX locale name ("en_US", "de_DE"). Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "tools/calculator/calculator_tokens.h"

namespace korvane {

// 15 significant digits; zero and non-finite values unchanged, −0 as 0.
double calculatorRounded(double value);
// A number token's text for a value that is not negative.
std::string calculatorTokenText(double magnitude);
// A sign first for a negative value, then the number of its magnitude.
CalculatorTokens calculatorTokens(double value);

// The locale's decimal separator; "." where the locale gives none.
std::string calculatorDecimalSeparator(std::string_view locale);
// Empty for a value that is not finite.
std::string calculatorDisplayText(double value, std::string_view locale);
// For a finite value: no grouping, "-" as minus.
std::string calculatorPlainText(double value, std::string_view locale);
std::string calculatorScientificText(double value, std::string_view locale, bool typographicMinus);
std::string calculatorNumberTokenText(const std::string& text, std::string_view locale);
std::string calculatorExpressionText(const CalculatorTokens& tokens, std::string_view locale);

// The number a pasted or typed text holds, or none when it cannot be read whole.
std::optional<double> calculatorNumber(std::string_view text, std::string_view locale);
// Over the characters of a number without its sign: where the decimal separator stands, or none
// for a whole number. Every character that is not a digit counts as a separator.
std::optional<std::size_t> calculatorDecimalSeparatorIndex(std::u32string_view characters,
                                                           std::string_view locale);
// What a number text may hold between its digits.
inline constexpr std::u32string_view calculatorNumberSeparators = U",. '_";

}  // namespace korvane
