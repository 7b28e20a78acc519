#pragma once

// PickerCommand: what a key pressed while a picker of the island (the app picker, the emoji
// picker) holds the keyboard asks of it: text for the search, a move of the selection, choosing
// the selected item, deleting, section steps, escape; `consume` swallows the key and `pass` gives
// it back to the application it was meant for. Pure; any thread.

#include <string>
#include <variant>

#include "platform/input/calculator_keyboard_capturing.h"

namespace korvane {

enum class PickerDirection { left = 0, right = 1, up = 2, down = 3 };

struct PickerCommand {
    struct Text {
        std::string text;
        bool operator==(const Text&) const = default;
    };
    struct Move {
        PickerDirection direction;
        bool operator==(const Move&) const = default;
    };
    struct Choose {
        bool shift = false;
        bool operator==(const Choose&) const = default;
    };
    enum class Plain {
        deleteBackward,
        deleteWord,
        clear,
        copy,
        nextSection,
        previousSection,
        escape,
        consume,
        pass
    };

    std::variant<Text, Move, Choose, Plain> value;

    bool operator==(const PickerCommand&) const = default;
    bool is(Plain plain) const {
        const Plain* held = std::get_if<Plain>(&value);
        return held && *held == plain;
    }
};

PickerCommand pickerCommand(const platform::CalculatorKeyPress& press);

}  // namespace korvane
