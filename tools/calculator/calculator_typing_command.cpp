#include "tools/calculator/calculator_typing_command.h"

#include <algorithm>
#include <array>

#include "core/text/unicode_text.h"
#include "tools/calculator/calculator_number_text.h"

namespace korvane {

namespace {

// Canonical key codes of the keys the calculator reads by position.
namespace key {
constexpr std::uint16_t returnKey = 36;
constexpr std::uint16_t keypadEnter = 76;
constexpr std::uint16_t backspace = 51;
constexpr std::uint16_t minus = 27;
constexpr std::uint16_t escape = 53;
constexpr std::uint16_t keypadClear = 71;
constexpr std::uint16_t forwardDelete = 117;
constexpr std::uint16_t downArrow = 125;
constexpr std::uint16_t upArrow = 126;
constexpr std::array<std::uint16_t, 6> moves{123, 124, 115, 119, 116, 121};
constexpr std::array<std::uint16_t, 20> functionKeys{
    122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106, 64, 79, 80, 90};
}  // namespace key

constexpr std::size_t kLongestPaste = 200;
// Every character the calculator reads is one code point, at most four bytes of UTF-8: a longer
// text is past kLongestPaste characters or holds one the calculator cannot read. It is refused
// before it is split into characters, which for a 40 MB paste took seconds and a gigabyte.
constexpr std::size_t kLongestPasteBytes = 4 * kLongestPaste;

// An ASCII digit, or the comma or point that separates a number's figures.
bool isNumberCharacter(const std::string& character) {
    if (character.size() != 1)
        return false;
    const char c = character.front();
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

template <std::size_t N>
bool oneOf(std::uint16_t code, const std::array<std::uint16_t, N>& codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool calculatorIsFunctionKey(std::uint16_t keyCode) {
    return oneOf(keyCode, key::functionKeys);
}

std::optional<CalculatorTypingCommand> calculatorCommand(const CalculatorKeyPress& press) {
    const std::uint16_t code = press.keyCode;
    const bool isReturn = code == key::returnKey || code == key::keypadEnter;
    if (press.command && !press.control && !press.option) {
        const std::string letter = lowerCased(press.charactersIgnoringModifiers);
        if (isReturn)
            return CalculatorTypingAction::insert;
        if (code == key::backspace)
            return CalculatorKey(CalculatorCommandKey::clear);
        if (letter == "c")
            return CalculatorTypingAction::copy;
        if (letter == "v")
            return CalculatorTypingAction::paste;
    }
    if (press.command || press.control)
        return std::nullopt;
    if (code == key::minus && press.option)
        return CalculatorKey(CalculatorCommandKey::changeSign);
    if (isReturn)
        return CalculatorKey(CalculatorCommandKey::equals);
    if (code == key::backspace)
        return CalculatorKey(CalculatorCommandKey::backspace);
    if (code == key::escape)
        return CalculatorTypingAction::escape;
    if (code == key::keypadClear || code == key::forwardDelete)
        return CalculatorKey(CalculatorCommandKey::clear);
    if (code == key::downArrow)
        return CalculatorTypingAction::next;
    if (code == key::upArrow)
        return CalculatorTypingAction::previous;
    if (oneOf(code, key::moves))
        return CalculatorTypingAction::ignore;
    if (oneOf(code, key::functionKeys) || press.function)
        return std::nullopt;
    if (graphemeClusters(press.characters).size() == 1)
        if (auto typed = calculatorKeyForCharacter(press.characters))
            return CalculatorTypingCommand(*typed);
    if (press.option)
        return std::nullopt;
    return CalculatorTypingAction::ignore;
}

std::optional<CalculatorPasteContent> calculatorPasteContent(std::string_view text,
                                                             std::string_view locale) {
    const std::string trimmed = trimmedWhitespace(text);
    if (trimmed.size() > kLongestPasteBytes)
        return std::nullopt;
    const std::vector<std::string> characters = graphemeClusters(trimmed);
    if (characters.empty() || characters.size() > kLongestPaste)
        return std::nullopt;
    if (const auto number = calculatorNumber(trimmed, locale))
        return CalculatorPasteContent(*number);
    std::vector<CalculatorKey> keys;
    bool anyDigit = false;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const std::string& character = characters[at];
        if (trimmedWhitespace(character).empty())
            continue;
        if (isNumberCharacter(character)) {
            // A number of the calculation is read as a pasted number is: in 12*3 - 1,000.5 the
            // comma groups and the point is the decimal one, where as keys both were points.
            std::u32string number;
            for (; at < characters.size() && isNumberCharacter(characters[at]); ++at)
                number += static_cast<char32_t>(characters[at].front());
            --at;
            const auto decimal = calculatorDecimalSeparatorIndex(number, locale);
            for (std::size_t i = 0; i < number.size(); ++i) {
                if (number[i] >= U'0' && number[i] <= U'9') {
                    keys.push_back(CalculatorDigit{static_cast<int>(number[i] - U'0')});
                    anyDigit = true;
                } else if (decimal == i) {
                    keys.push_back(CalculatorCommandKey::point);
                }
            }
            continue;
        }
        const auto typed = calculatorKeyForCharacter(character);
        if (!typed)
            return std::nullopt;
        anyDigit = anyDigit || std::holds_alternative<CalculatorDigit>(*typed);
        keys.push_back(*typed);
    }
    if (!anyDigit)
        return std::nullopt;
    return CalculatorPasteContent(std::move(keys));
}

bool calculatorPasteIsTooLong(std::string_view text, std::string_view locale) {
    const std::string trimmed = trimmedWhitespace(text);
    // Only the bytes that can hold the first characters are read, cut where a character begins.
    std::size_t end = std::min(trimmed.size(), kLongestPasteBytes);
    while (end < trimmed.size() && end > 0 &&
           (static_cast<unsigned char>(trimmed[end]) & 0xC0) == 0x80)
        --end;
    const std::string first =
        prefixOfCharacters(std::string_view(trimmed).substr(0, end), kLongestPaste);
    return first.size() < trimmed.size() && calculatorPasteContent(first, locale).has_value();
}

}  // namespace korvane
