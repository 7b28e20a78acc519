#pragma once

// PickerCommand: what a key captured while a picker (the emoji picker, the app launcher's) holds
// the keyboard means to it: text for the search, a move of the selection, choosing (with Shift:
// keep the picker open), deleting a character or a word, clearing the query, copying, jumping
// between sections, stepping back, taking the key for nothing, or passing it on. Key codes are
// the canonical ones (platform/key_codes.h); Ctrl is `command`, Alt `option`, Super `control`.
// Pure; any thread.

#include <string>
#include <string_view>
#include <variant>

#include "platform/calculator_keyboard_capturing.h"
#include "tools/emoji/emoji_grid.h"

namespace korvane {

struct PickerText {
    std::string characters;
    friend bool operator==(const PickerText&, const PickerText&) = default;
};
struct PickerChoose {
    bool shift = false;
    friend bool operator==(PickerChoose, PickerChoose) = default;
};
enum class PickerAction {
    deleteBackward,
    deleteWord,
    clear,
    copy,
    nextSection,
    previousSection,
    escape,
    swallow,
    passThrough,
};

using PickerCommand = std::variant<PickerText, PickerDirection, PickerChoose, PickerAction>;

PickerCommand pickerCommand(const platform::CalculatorKeyPress& press);

// Whether any scalar of the text is a control or format character (Unicode Cc, Cf).
bool containsControlCharacter(std::string_view text);

}  // namespace korvane
