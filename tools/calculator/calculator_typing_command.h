#pragma once

// What a key pressed while the calculator holds the keyboard means to it, and what clipboard text
// means when pasted: one number, or keys to press in order. Pure; any thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/calculator/calculator_key.h"

namespace korvane {

// Besides pressing a key: copy, paste, insert (type the value into the front application),
// recall an older or a newer record, escape, or consume the key and do nothing.
enum class CalculatorTypingAction { copy, paste, insert, previous, next, escape, ignore };
using CalculatorTypingCommand = std::variant<CalculatorKey, CalculatorTypingAction>;

// Whether the canonical key code is one of F1 to F20, which no tool that holds the keyboard takes.
bool calculatorIsFunctionKey(std::uint16_t keyCode);

// None: the key is not for the calculator, which then gives the keyboard back and lets it pass.
std::optional<CalculatorTypingCommand> calculatorCommand(const CalculatorKeyPress& press);

using CalculatorPasteContent = std::variant<double, std::vector<CalculatorKey>>;
// None for empty text, text past 200 characters, or text that is neither a number nor keys with
// at least one digit among them.
std::optional<CalculatorPasteContent> calculatorPasteContent(std::string_view text,
                                                             std::string_view locale);
// Whether `text` gives no paste only for its length: past 200 characters, its first 200 would
// paste as a number or keys. 40 MB of digits is a number too long to take, not no number.
bool calculatorPasteIsTooLong(std::string_view text, std::string_view locale);

}  // namespace korvane
