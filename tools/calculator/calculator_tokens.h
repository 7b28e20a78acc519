#pragma once

// The calculator's vocabulary: operators, functions, postfix operations, constants, angle units and
// errors, and the tokens a line is made of. A line is a list of tokens, never text. Each small
// vocabulary stores as its case name ("multiply", "sqrt"). Plain values; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane {

enum class CalculatorOperator { add, subtract, multiply, divide, power };
enum class CalculatorFunction { sin, cos, tan, asin, acos, atan, ln, log, sqrt, cbrt };
enum class CalculatorPostfix { percent, factorial, square, cube, reciprocal };
enum class CalculatorConstant { pi, e };
enum class CalculatorAngleUnit { degrees, radians };

// Why an evaluation failed. Never stored.
enum class CalculatorError { divisionByZero, undefined, overflow, incomplete };

// Stored names, and the case a stored name stands for (none for any other text).
std::string_view calculatorName(CalculatorOperator value);
std::string_view calculatorName(CalculatorFunction value);
std::string_view calculatorName(CalculatorPostfix value);
std::string_view calculatorName(CalculatorConstant value);
std::string_view calculatorName(CalculatorAngleUnit value);
template <typename Case>
std::optional<Case> calculatorCaseNamed(std::string_view name);

// A number as typed or made from a value: ASCII digits and at most one "." (no sign, no
// grouping), or a value's scientific form ("1.00000000000000e+15"), which is never edited digit
// by digit.
struct CalculatorNumber {
    std::string text;
    bool hasExponent() const { return text.find('e') != std::string::npos; }
    friend bool operator==(const CalculatorNumber&, const CalculatorNumber&) = default;
};
// A unary minus before the next operand.
struct CalculatorSign {
    friend bool operator==(CalculatorSign, CalculatorSign) = default;
};
struct CalculatorOpen {
    friend bool operator==(CalculatorOpen, CalculatorOpen) = default;
};
struct CalculatorClose {
    friend bool operator==(CalculatorClose, CalculatorClose) = default;
};

// One element of a line. A function token is the function's name with its opening bracket: a
// later close token closes it.
using CalculatorToken =
    std::variant<CalculatorNumber, CalculatorConstant, CalculatorOperator, CalculatorSign,
                 CalculatorOpen, CalculatorFunction, CalculatorClose, CalculatorPostfix>;
using CalculatorTokens = std::vector<CalculatorToken>;

// Whether the token is a number, constant, postfix or close: a line ending in one ends in a value.
bool calculatorIsValue(const CalculatorToken& token);
// Whether the token opens a bracket: an open or a function token.
bool calculatorIsOpener(const CalculatorToken& token);
bool calculatorEndsInValue(const CalculatorTokens& tokens);

template <typename Case>
bool calculatorIs(const CalculatorToken& token) {
    return std::holds_alternative<Case>(token);
}

}  // namespace korvane
