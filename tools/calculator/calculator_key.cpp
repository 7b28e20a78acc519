#include "tools/calculator/calculator_key.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <utility>

#include "core/text/text_normalize.h"

namespace korvane {

namespace {

struct CharacterKey {
    std::string_view characters;
    CalculatorKey key;
};

// Symbols that normalisation would change or that stand for more than their look, tried first.
const std::array<CharacterKey, 12> kSymbolKeys{{
    {"\u00b2", CalculatorPostfix::square},
    {"\u00b3", CalculatorPostfix::cube},
    {"\u03c0", CalculatorConstant::pi},
    {"\u221a", CalculatorFunction::sqrt},
    {"\u221b", CalculatorFunction::cbrt},
    {"\u00d7", CalculatorOperator::multiply},
    {"\u00b7", CalculatorOperator::multiply},
    {"\u2219", CalculatorOperator::multiply},
    {"\u00f7", CalculatorOperator::divide},
    {"\u2212", CalculatorOperator::subtract},
    {"\u2013", CalculatorOperator::subtract},
    {"\u066b", CalculatorCommandKey::point},
}};

// Plain characters, tried after the digits.
const std::array<CharacterKey, 20> kPlainKeys{{
    {".", CalculatorCommandKey::point},  {",", CalculatorCommandKey::point},
    {"+", CalculatorOperator::add},      {"-", CalculatorOperator::subtract},
    {"*", CalculatorOperator::multiply}, {"x", CalculatorOperator::multiply},
    {"X", CalculatorOperator::multiply}, {"/", CalculatorOperator::divide},
    {":", CalculatorOperator::divide},   {"^", CalculatorOperator::power},
    {"(", CalculatorCommandKey::open},   {"[", CalculatorCommandKey::open},
    {")", CalculatorCommandKey::close},  {"]", CalculatorCommandKey::close},
    {"%", CalculatorPostfix::percent},   {"!", CalculatorPostfix::factorial},
    {"=", CalculatorCommandKey::equals}, {"p", CalculatorConstant::pi},
    {"P", CalculatorConstant::pi},       {"e", CalculatorConstant::e},
}};

std::optional<CalculatorKey> keyFor(std::string_view character) {
    for (const CharacterKey& entry : kSymbolKeys)
        if (entry.characters == character)
            return entry.key;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(character.data(), static_cast<int32_t>(character.size())));
    if (text.countChar32() == 1) {
        const double value = u_getNumericValue(text.char32At(0));
        if (value != U_NO_NUMERIC_VALUE && value >= 0 && value <= 9 &&
            value == static_cast<int>(value))
            return CalculatorDigit{static_cast<int>(value)};
    }
    for (const CharacterKey& entry : kPlainKeys)
        if (entry.characters == character)
            return entry.key;
    return std::nullopt;
}

}  // namespace

std::optional<CalculatorKey> calculatorKeyForCharacter(std::string_view character) {
    if (auto key = keyFor(character))
        return key;
    const std::string normalized = normalizeText(character, NormalizationForm::Nfkc);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(normalized.data(), static_cast<int32_t>(normalized.size())));
    if (normalized == character || text.countChar32() != 1)
        return std::nullopt;
    return keyFor(normalized);
}

}  // namespace korvane
