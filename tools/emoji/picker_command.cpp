#include "tools/emoji/picker_command.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/unicode_text.h"
#include "tools/calculator/calculator_typing_command.h"

namespace korvane {

namespace {

// Canonical key codes of the keys a picker reads by position.
namespace picker_key {
constexpr std::uint16_t returnKey = 36;
constexpr std::uint16_t keypadEnter = 76;
constexpr std::uint16_t tab = 48;
constexpr std::uint16_t backspace = 51;
constexpr std::uint16_t escape = 53;
constexpr std::uint16_t keypadClear = 71;
constexpr std::uint16_t forwardDelete = 117;
constexpr std::uint16_t leftArrow = 123;
constexpr std::uint16_t rightArrow = 124;
constexpr std::uint16_t downArrow = 125;
constexpr std::uint16_t upArrow = 126;
// Home, Page Up, End, Page Down.
constexpr std::array<std::uint16_t, 4> navigation{115, 116, 119, 121};
}  // namespace picker_key

}  // namespace

bool containsControlCharacter(std::string_view text) {
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        UChar32 scalar = 0;
        U8_NEXT(text.data(), offset, length, scalar);
        if (scalar < 0)
            continue;
        const std::int8_t category = u_charType(scalar);
        if (category == U_CONTROL_CHAR || category == U_FORMAT_CHAR)
            return true;
    }
    return false;
}

PickerCommand pickerCommand(const platform::CalculatorKeyPress& press) {
    const std::uint16_t code = press.keyCode;
    const bool isReturn = code == picker_key::returnKey || code == picker_key::keypadEnter;
    if (press.command) {
        if (press.control || press.option)
            return PickerAction::passThrough;
        if (isReturn)
            return PickerChoose{press.shift};
        if (code == picker_key::backspace)
            return PickerAction::clear;
        if (lowerCased(press.charactersIgnoringModifiers) == "c")
            return PickerAction::copy;
        return PickerAction::passThrough;
    }
    if (press.control)
        return PickerAction::passThrough;
    switch (code) {
        case picker_key::returnKey:
        case picker_key::keypadEnter:
            return PickerChoose{press.shift};
        case picker_key::tab:
            return press.shift ? PickerAction::previousSection : PickerAction::nextSection;
        case picker_key::backspace:
            return press.option ? PickerAction::deleteWord : PickerAction::deleteBackward;
        case picker_key::escape:
            return PickerAction::escape;
        case picker_key::keypadClear:
        case picker_key::forwardDelete:
            return PickerAction::clear;
        case picker_key::leftArrow:
            return PickerDirection::left;
        case picker_key::rightArrow:
            return PickerDirection::right;
        case picker_key::downArrow:
            return PickerDirection::down;
        case picker_key::upArrow:
            return PickerDirection::up;
        default:
            break;
    }
    if (std::find(picker_key::navigation.begin(), picker_key::navigation.end(), code) !=
        picker_key::navigation.end())
        return PickerAction::swallow;
    if (calculatorIsFunctionKey(code) || press.function || press.option)
        return PickerAction::passThrough;
    if (press.characters.empty() || containsControlCharacter(press.characters))
        return PickerAction::swallow;
    return PickerText{press.characters};
}

}  // namespace korvane
