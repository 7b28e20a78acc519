#include "tools/picker/picker_command.h"

#include <algorithm>
#include <array>

#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

constexpr std::uint16_t kReturnKey = 36;
constexpr std::uint16_t kEnterKey = 76;
constexpr std::uint16_t kTabKey = 48;
constexpr std::uint16_t kDeleteKey = 51;
constexpr std::uint16_t kEscapeKey = 53;
constexpr std::uint16_t kClearKey = 71;
constexpr std::uint16_t kForwardDeleteKey = 117;
constexpr std::array<std::uint16_t, 4> kPageKeys{115, 119, 116, 121};
constexpr std::array<std::uint16_t, 20> kFunctionKeys{
    122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106, 64, 79, 80, 90};

template <std::size_t N>
bool among(const std::array<std::uint16_t, N>& keys, std::uint16_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

PickerCommand pickerCommand(const platform::CalculatorKeyPress& press) {
    using Plain = PickerCommand::Plain;
    const std::uint16_t key = press.keyCode;
    if (press.command && !press.control && !press.option) {
        if (key == kReturnKey || key == kEnterKey)
            return {PickerCommand::Choose{press.shift}};
        if (key == kDeleteKey)
            return {Plain::clear};
        if (lowerCased(press.charactersIgnoringModifiers) == "c")
            return {Plain::copy};
        return {Plain::pass};
    }
    if (press.control || press.command)
        return {Plain::pass};
    switch (key) {
        case kReturnKey:
        case kEnterKey:
            return {PickerCommand::Choose{press.shift}};
        case kTabKey:
            return {press.shift ? Plain::previousSection : Plain::nextSection};
        case kDeleteKey:
            return {press.option ? Plain::deleteWord : Plain::deleteBackward};
        case kEscapeKey:
            return {Plain::escape};
        case kClearKey:
        case kForwardDeleteKey:
            return {Plain::clear};
        case 123:
            return {PickerCommand::Move{PickerDirection::left}};
        case 124:
            return {PickerCommand::Move{PickerDirection::right}};
        case 125:
            return {PickerCommand::Move{PickerDirection::down}};
        case 126:
            return {PickerCommand::Move{PickerDirection::up}};
        default:
            break;
    }
    if (among(kPageKeys, key))
        return {Plain::consume};
    if (among(kFunctionKeys, key) || press.function || press.option)
        return {Plain::pass};
    // Control and format characters (a joiner, a direction mark) never enter the query.
    if (!press.characters.empty() &&
        !containsCharacterOf(press.characters, CharacterClass::Controls))
        return {PickerCommand::Text{press.characters}};
    return {Plain::consume};
}

}  // namespace korvane
