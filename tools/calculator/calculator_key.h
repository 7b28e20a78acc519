#pragma once

// The keys of the calculator's keypad and keyboard, and the key a typed or pasted character stands
// for. Plain values; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/input/calculator_keyboard_capturing.h"
#include "tools/calculator/calculator_tokens.h"

namespace korvane {

struct CalculatorDigit {
    int value = 0;
    friend bool operator==(CalculatorDigit, CalculatorDigit) = default;
};

// The keys that carry nothing: exponential is e to the power, powerOfTen 10 to the power, root
// the y-th root of the value before it, backspace deletes backwards.
enum class CalculatorCommandKey {
    point,
    open,
    close,
    exponential,
    powerOfTen,
    root,
    changeSign,
    backspace,
    clear,
    equals,
};

using CalculatorKey = std::variant<CalculatorDigit, CalculatorOperator, CalculatorFunction,
                                   CalculatorPostfix, CalculatorConstant, CalculatorCommandKey>;

using CalculatorKeyPress = platform::CalculatorKeyPress;

// The key one character (a grapheme, UTF-8) stands for: tried as it is, then after compatibility
// normalisation; digits of any script count. None for anything else.
std::optional<CalculatorKey> calculatorKeyForCharacter(std::string_view character);

}  // namespace korvane
