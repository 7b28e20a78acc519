#include "tools/calculator/calculator_number_text.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "core/format/format_locale.h"
#include "core/text/text_normalize.h"

namespace korvane {

namespace {

constexpr std::string_view kTypographicMinus = "\u2212";

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string printed(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The whole text as one double, or none.
std::optional<double> readDouble(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

// The formatter of a locale with 1 to `maxDigits` significant digits, grouped or not, made once
// per thread: making one costs far more than formatting, and a tape formats many values.
const icu::number::LocalizedNumberFormatter& formatterFor(std::string_view locale, int maxDigits,
                                                          bool grouping) {
    thread_local std::map<std::tuple<std::string, int, bool>, icu::number::LocalizedNumberFormatter>
        formatters;
    const auto key = std::make_tuple(resolvedFormatLocale(locale), maxDigits, grouping);
    auto found = formatters.find(key);
    if (found == formatters.end()) {
        found =
            formatters
                .emplace(
                    key,
                    icu::number::NumberFormatter::withLocale(icu::Locale(std::get<0>(key).c_str()))
                        .precision(icu::number::Precision::minMaxSignificantDigits(1, maxDigits))
                        .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF))
                .first;
    }
    return found->second;
}

// A value in the locale with 1 to `maxDigits` significant digits, never in exponent form,
// grouped when asked.
std::string formatted(double value, std::string_view locale, int maxDigits, bool grouping) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        formatterFor(locale, maxDigits, grouping).formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return printed("%.15g", value);
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool outsideFixedRange(double value) {
    const double magnitude = std::abs(value);
    return value != 0 && (magnitude >= 1e15 || magnitude < 1e-9);
}

std::string valueText(double value, std::string_view locale, bool shown) {
    const double rounded = calculatorRounded(value);
    if (outsideFixedRange(rounded))
        return calculatorScientificText(rounded, locale, shown);
    const std::string text = formatted(rounded, locale, 15, shown);
    return shown ? replacedAll(text, "-", kTypographicMinus) : text;
}

std::u32string utf32(std::string_view text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::u32string out(static_cast<std::size_t>(unicode.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    unicode.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()),
                    status);
    return out;
}

bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

constexpr std::string_view kFunctionTexts[] = {
    "sin", "cos", "tan",    "sin\u207b\u00b9", "cos\u207b\u00b9", "tan\u207b\u00b9",
    "ln",  "log", "\u221a", "\u221b"};
constexpr std::string_view kPostfixTexts[] = {"%", "!", "\u00b2", "\u00b3", "\u207b\u00b9"};
constexpr std::string_view kOperatorTexts[] = {" + ", " \u2212 ", " \u00d7 ", " \u00f7 ", "^"};

}  // namespace

std::string calculatorDecimalSeparator(std::string_view locale) {
    thread_local std::map<std::string, std::string, std::less<>> separators;
    const std::string name = resolvedFormatLocale(locale);
    if (const auto found = separators.find(name); found != separators.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name.c_str()), status);
    std::string out;
    if (U_SUCCESS(status))
        symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(out);
    if (out.empty())
        out = ".";
    separators.emplace(name, out);
    return out;
}

double calculatorRounded(double value) {
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? 0.0 : value;
    return readDouble(printed("%.15g", value)).value_or(value);
}

std::string calculatorTokenText(double magnitude) {
    // −0 is a magnitude of zero too; formatted as it stands it would read "-0", a number token
    // carrying a sign.
    if (magnitude == 0)
        return "0";
    if (magnitude != 0 && !(magnitude >= 1e-9 && magnitude < 1e15))
        return printed("%.14e", magnitude);
    return formatted(magnitude, "en_US_POSIX", 15, false);
}

CalculatorTokens calculatorTokens(double value) {
    if (value < 0)
        return {CalculatorSign{}, CalculatorNumber{calculatorTokenText(-value)}};
    return {CalculatorNumber{calculatorTokenText(value)}};
}

std::string calculatorDisplayText(double value, std::string_view locale) {
    if (!std::isfinite(value))
        return {};
    return valueText(value, locale, true);
}

std::string calculatorPlainText(double value, std::string_view locale) {
    return valueText(value, locale, false);
}

std::string calculatorScientificText(double value, std::string_view locale, bool typographicMinus) {
    const std::string raw = printed("%.14e", value);
    const std::size_t e = raw.find('e');
    if (e == std::string::npos || e == 0 || e + 1 == raw.size() ||
        raw.find('e', e + 1) != std::string::npos)
        return raw;
    const auto mantissa = readDouble(raw.substr(0, e));
    const std::string exponentText = raw.substr(e + 1);
    char* end = nullptr;
    const long exponent = std::strtol(exponentText.c_str(), &end, 10);
    if (!mantissa || end != exponentText.c_str() + exponentText.size())
        return raw;
    std::string text = formatted(*mantissa, locale, 10, false) + "e" + std::to_string(exponent);
    return typographicMinus ? replacedAll(text, "-", kTypographicMinus) : text;
}

std::string calculatorNumberTokenText(const std::string& text, std::string_view locale) {
    if (text.find('e') != std::string::npos) {
        if (const auto value = readDouble(text))
            return calculatorDisplayText(*value, locale);
        return text;
    }
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string out = formatted(readDouble(whole).value_or(0), locale, 15, true);
    if (point != std::string::npos)
        out += calculatorDecimalSeparator(locale) + text.substr(point + 1);
    return out;
}

std::string calculatorExpressionText(const CalculatorTokens& tokens, std::string_view locale) {
    std::string out;
    for (const CalculatorToken& token : tokens) {
        if (const auto* number = std::get_if<CalculatorNumber>(&token))
            out += calculatorNumberTokenText(number->text, locale);
        else if (const auto* constant = std::get_if<CalculatorConstant>(&token))
            out += *constant == CalculatorConstant::pi ? "\u03c0" : "e";
        else if (const auto* op = std::get_if<CalculatorOperator>(&token))
            out += kOperatorTexts[static_cast<int>(*op)];
        else if (const auto* function = std::get_if<CalculatorFunction>(&token))
            out += std::string(kFunctionTexts[static_cast<int>(*function)]) + "(";
        else if (const auto* postfix = std::get_if<CalculatorPostfix>(&token))
            out += kPostfixTexts[static_cast<int>(*postfix)];
        else if (calculatorIs<CalculatorSign>(token))
            out += kTypographicMinus;
        else if (calculatorIs<CalculatorOpen>(token))
            out += "(";
        else
            out += ")";
    }
    return out;
}

std::optional<double> calculatorNumber(std::string_view text, std::string_view locale) {
    std::u32string characters =
        utf32(replacedAll(normalizeText(text, NormalizationForm::Nfkc), kTypographicMinus, "-"));
    constexpr std::u32string_view kKept = U"-+0123456789.,";
    const std::size_t first = characters.find_first_of(kKept);
    if (first == std::u32string::npos)
        return std::nullopt;
    characters = characters.substr(first, characters.find_last_of(kKept) - first + 1);
    if (characters.find_first_of(U"eE") != std::u32string::npos) {
        std::string ascii;
        for (const char32_t c : characters) {
            if (c > 0x7f)
                return std::nullopt;
            ascii += static_cast<char>(c);
        }
        const auto value = readDouble(ascii);
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        return *value;
    }
    const bool negative = characters.front() == U'-';
    if (characters.front() == U'-' || characters.front() == U'+')
        characters.erase(0, 1);
    if (characters.empty() || !(isAsciiDigit(characters.front()) || characters.front() == U'.' ||
                                characters.front() == U','))
        return std::nullopt;
    for (const char32_t c : characters)
        if (!isAsciiDigit(c) && calculatorNumberSeparators.find(c) == std::u32string_view::npos)
            return std::nullopt;
    const auto decimal = calculatorDecimalSeparatorIndex(characters, locale);
    std::string digits;
    bool anyDigit = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (isAsciiDigit(characters[i])) {
            digits += static_cast<char>(characters[i]);
            anyDigit = true;
        } else if (decimal && *decimal == i) {
            digits += '.';
        }
    }
    if (!anyDigit)
        return std::nullopt;
    const auto value = readDouble(digits);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<std::size_t> calculatorDecimalSeparatorIndex(std::u32string_view characters,
                                                           std::string_view locale) {
    std::optional<std::size_t> last;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!isAsciiDigit(characters[i])) {
            last = i;
            ++separators;
        }
    }
    if (!last)
        return std::nullopt;
    const char32_t separator = characters[*last];
    for (const char32_t c : characters)
        if (!isAsciiDigit(c) && c != separator)
            return last;  // 1,234.5 and 1.234,5: the last kind is the decimal one
    if (separators >= 2)
        return std::nullopt;  // 1,234,567
    if (characters.size() - *last - 1 != 3)
        return last;  // 1,5 and 12.75
    // 1,234 or 1.234: a leading 0 or nothing before it makes it decimal; another separator than
    // a point or a comma groups; else the locale decides.
    const std::u32string_view before = characters.substr(0, *last);
    if (before.empty() || before == U"0")
        return last;
    if (separator != U'.' && separator != U',')
        return std::nullopt;
    const std::u32string localeSeparator = utf32(calculatorDecimalSeparator(locale));
    if (localeSeparator.size() == 1 && localeSeparator.front() == separator)
        return last;
    return std::nullopt;
}

}  // namespace korvane
