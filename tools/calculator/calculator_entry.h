#pragma once

// CalculatorEntry: the line being typed, as tokens, with the exact effect of every key on it:
// where a key fits and where it is ignored, where a multiplication sign goes in untyped, how minus
// becomes a sign, how change sign finds its operand, how equals and a repeated equals work, and
// how typing goes on from an answer. No key fails: one that does not fit is ignored. Plain value;
// the calculator changes its entry on the main thread.

#include <cstddef>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "tools/calculator/calculator_key.h"
#include "tools/calculator/calculator_record.h"

namespace korvane {

struct CalculatorEntry {
    CalculatorTokens tokens;  // as typed; after equals the completed line evaluated
    std::optional<double> answer;
    std::optional<CalculatorError> error;
    // What a repeated equals applies again: the root operator and its right operand.
    std::optional<CalculatorTokens> repeated;

    // A key while no answer shows (clear and equals are the caller's).
    void apply(const CalculatorKey& key);
    // A key while `answer` shows.
    void apply(const CalculatorKey& key, double answer);
    // The record for the history when the evaluated line is more than a number.
    std::optional<CalculatorRecord> equals(CalculatorAngleUnit angleUnit, WallTime date);
    // Puts a number (from the history or the clipboard) into the line.
    void insert(double value);

    void insertImplicitMultiply();
    void applyOperator(CalculatorOperator op);
    void changeSign();
    void deleteBackward();

    friend bool operator==(const CalculatorEntry&, const CalculatorEntry&) = default;
};

// Where the last operand of the line begins: before its postfixes, at the opener of a bracket
// group it ends with.
std::size_t calculatorOperandStart(const CalculatorTokens& tokens);
// A number's text after typing `digit`: "0" gives way to it, fifteen digits take no more.
std::string calculatorAppendingDigit(int digit, const std::string& text);

}  // namespace korvane
