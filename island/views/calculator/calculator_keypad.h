#pragma once

// The calculator keypad's 34 keys as plain values: the scientific block (15 keys, five rows; nine
// of them change with the secondary functions) and the basic block (19 keys; its first key is
// the delete key, which reads "AC" while there is nothing to delete). Each key has a stable id,
// its face (a text of a size, a symbol, or the two angle units), its style, width, name and
// tooltip, and what a click does: press a calculator key, switch the secondary functions, switch
// the angle unit, or delete. Names and tooltips are localized. Pure; main thread (texts).

#include <optional>
#include <string>
#include <vector>

#include "tools/calculator/calculator_key.h"

namespace korvane {

enum class CalculatorKeyStyle { toggleOn, toggleOff, digit, operation, function, scientific };
enum class CalculatorKeyFace { text, symbol, units };
enum class CalculatorKeyRole { press, secondFunctions, units, deleteKey };

struct CalculatorKeypadKey {
    // Stable across rebuilds ("digit7", "sin", "units"), so a key keeps its place and its flash.
    std::string id;
    CalculatorKeyFace face = CalculatorKeyFace::text;
    // The text, or the symbol's name; empty for the units face.
    std::string faceText;
    double faceSize = 0;
    CalculatorKeyStyle style = CalculatorKeyStyle::scientific;
    double width = 0;
    std::string name;
    // The tooltip: the key's help, else its name.
    std::string tooltip;
    CalculatorKeyRole role = CalculatorKeyRole::press;
    // What the key presses (the delete key: backspace, or clear while it reads "AC").
    std::optional<CalculatorKey> sends;
};

using CalculatorKeypadRows = std::vector<std::vector<CalculatorKeypadKey>>;

inline constexpr double kCalculatorKeyHeight = 32;
inline constexpr double kCalculatorScientificKeyWidth = 46;
inline constexpr double kCalculatorBasicKeyWidth = 58;
inline constexpr double kCalculatorZeroKeyWidth = 122;

CalculatorKeypadRows calculatorScientificRows(bool secondFunctions, CalculatorAngleUnit unit);
// `showsClear`: the line is empty or shows an answer. `decimalSeparator`: the point key's face.
CalculatorKeypadRows calculatorBasicRows(bool showsClear, const std::string& decimalSeparator);

// Whether a key typed on the keyboard flashes `key`: the key it sends, and for the delete key
// both backspace and clear.
bool calculatorKeyFlashes(const CalculatorKeypadKey& key, const CalculatorKey& typed);

}  // namespace korvane
