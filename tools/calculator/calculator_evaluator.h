#pragma once

// CalculatorEvaluator: a calculator line (tokens) to a number in an angle unit, or to the error
// that stopped it. An unfinished line is completed first (a dangling tail dropped, open brackets
// closed), then parsed by recursive descent and evaluated with the calculator's own rules: a
// percentage on the right of + or − is a share of the left operand, sines and cosines are exact
// at quarter turns, a sum that cancels within rounding is exactly zero, odd roots of negative
// numbers exist, and every step must stay finite. Pure functions; any thread.

#include <cstddef>
#include <optional>
#include <variant>

#include "tools/calculator/calculator_tokens.h"

namespace korvane::CalculatorEvaluator {

// A successful run: the value, and where the root's operator stands when the line's root is a
// binary operation (a repeated equals applies the line from there again).
struct Run {
    double value = 0;
    std::optional<std::size_t> rootOperator;
    friend bool operator==(const Run&, const Run&) = default;
};
using RunResult = std::variant<Run, CalculatorError>;

// The openers not closed (a surplus close is not counted).
int openBracketCount(const CalculatorTokens& tokens);
// Operators, functions, signs and opening brackets dropped from the end, then the brackets
// still open closed.
CalculatorTokens completed(const CalculatorTokens& tokens);
// Parses and evaluates the line as it stands (not completed).
RunResult run(const CalculatorTokens& tokens, CalculatorAngleUnit angleUnit);
// The completed line's value, or none for an empty line or any error: for previews.
std::optional<double> evaluate(const CalculatorTokens& tokens, CalculatorAngleUnit angleUnit);
// Whether the line is more than a lone number, signed or not.
bool isExpression(const CalculatorTokens& tokens);

}  // namespace korvane::CalculatorEvaluator
