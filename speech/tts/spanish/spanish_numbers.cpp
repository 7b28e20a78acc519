// Number expansion of the Kokoro engine's Spanish and French voices: every number of a text
// (grouped thousands "2.500", decimals "3,05" or "3.5", percentages) rewritten as words, and the
// Spanish cardinals (un, veintiún, ciento un, mil millones). Numbers of 10^12 and more are read
// digit by digit.

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "core/text/text_regex.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/spanish/spanish_g2p.h"

namespace korvane::speech::SpanishG2P {

namespace {

constexpr std::array<const char*, 30> kSpanishUnits{
    "cero",       "un",           "dos",        "tres",        "cuatro",     "cinco",
    "seis",       "siete",        "ocho",       "nueve",       "diez",       "once",
    "doce",       "trece",        "catorce",    "quince",      "diecis\u00E9is", "diecisiete",
    "dieciocho",  "diecinueve",   "veinte",     "veinti\u00FAn", "veintid\u00F3s", "veintitr\u00E9s",
    "veinticuatro", "veinticinco", "veintis\u00E9is", "veintisiete", "veintiocho", "veintinueve"};
constexpr std::array<const char*, 10> kSpanishTens{"",        "",        "",         "treinta",
                                                   "cuarenta", "cincuenta", "sesenta", "setenta",
                                                   "ochenta", "noventa"};
constexpr std::array<const char*, 10> kSpanishHundreds{
    "",           "ciento",       "doscientos", "trescientos", "cuatrocientos",
    "quinientos", "seiscientos",  "setecientos", "ochocientos", "novecientos"};

constexpr std::int64_t kLargestReadNumber = 1'000'000'000'000;

struct Language {
    const char* separatorClass;
    const char* percentSuffix;
    const char* zero;
    const char* decimal;
    const char* percent;
};

const Language& languageFor(bool french) {
    static const Language spanish{"[.]", "%?", "cero", "coma", " por ciento"};
    static const Language frenchWords{"[.\\u00A0\\u202F ]", "(?:[\\u00A0\\u202F ]?%)?",
                                      "z\u00E9ro", "virgule", " pour cent"};
    return french ? frenchWords : spanish;
}

const std::optional<TextRegex>& numberPattern(bool french) {
    static const auto build = [](bool forFrench) -> std::optional<TextRegex> {
        const Language& language = languageFor(forFrench);
        auto regex = TextRegex::compile(std::string("\\d{1,3}(?:") + language.separatorClass +
                                        "\\d{3})+(?:,\\d+)?" + language.percentSuffix +
                                        "|\\d+(?:[,.]\\d+)?" + language.percentSuffix);
        return regex ? std::optional<TextRegex>(std::move(*regex)) : std::nullopt;
    };
    static const std::optional<TextRegex> spanish = build(false);
    static const std::optional<TextRegex> frenchPattern = build(true);
    return french ? frenchPattern : spanish;
}

const std::optional<TextRegex>& groupedInteger(bool french) {
    static const auto build = [](bool forFrench) -> std::optional<TextRegex> {
        auto regex = TextRegex::compile(std::string("^\\d{1,3}(") +
                                        languageFor(forFrench).separatorClass + "\\d{3})+$");
        return regex ? std::optional<TextRegex>(std::move(*regex)) : std::nullopt;
    };
    static const std::optional<TextRegex> spanish = build(false);
    static const std::optional<TextRegex> frenchPattern = build(true);
    return french ? frenchPattern : spanish;
}

// ASCII decimal digits only, within 64 bits.
std::optional<std::int64_t> parseDigits(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string cardinal(std::int64_t n, bool french) {
    return french ? frenchCardinal(n) : spanishCardinal(n);
}

std::string spelledOut(std::string_view match) {
    std::string words;
    for (const std::string_view character : synthesis_text::characters(match)) {
        if (!words.empty())
            words += ' ';
        words += character;
    }
    return words;
}

}  // namespace

std::string spanishBelowThousand(std::int64_t n) {
    if (n == 100)
        return "cien";
    std::string words;
    if (n >= 100)
        words = kSpanishHundreds[static_cast<std::size_t>(n / 100)];
    const std::int64_t rest = n % 100;
    if (n == 0 || rest > 0) {
        if (!words.empty())
            words += ' ';
        if (rest <= 29) {
            words += kSpanishUnits[static_cast<std::size_t>(rest)];
        } else {
            words += kSpanishTens[static_cast<std::size_t>(rest / 10)];
            if (rest % 10 != 0)
                words += std::string(" y ") + kSpanishUnits[static_cast<std::size_t>(rest % 10)];
        }
    }
    return words;
}

std::string spanishCardinal(std::int64_t n) {
    if (n < 1000)
        return spanishBelowThousand(n);
    if (n < 1'000'000) {
        std::string words = n / 1000 == 1 ? "mil" : spanishBelowThousand(n / 1000) + " mil";
        if (n % 1000 != 0)
            words += " " + spanishBelowThousand(n % 1000);
        return words;
    }
    std::string words =
        n / 1'000'000 == 1 ? "un mill\u00F3n" : spanishCardinal(n / 1'000'000) + " millones";
    if (n % 1'000'000 != 0)
        words += " " + spanishCardinal(n % 1'000'000);
    return words;
}

std::string expandNumber(std::string_view match, bool french) {
    const Language& language = languageFor(french);
    std::string number(match);
    const bool percent = !number.empty() && number.back() == '%';
    if (percent) {
        number.pop_back();
        while (!number.empty()) {
            const auto characters = synthesis_text::characters(number);
            const std::string_view last = characters.back();
            if (!isWhitespaceOrNewline(synthesis_text::firstScalar(last)))
                break;
            number.resize(number.size() - last.size());
        }
    }
    std::string integerPart = number;
    std::optional<std::string> fraction;
    if (const auto comma = number.find(','); comma != std::string::npos) {
        integerPart = number.substr(0, comma);
        fraction = number.substr(comma + 1);
    } else {
        const auto& grouped = groupedInteger(french);
        bool isGrouped = false;
        if (grouped) {
            const auto found = grouped->firstMatch(number);
            isGrouped = found && found->has_value();
        }
        if (!isGrouped) {
            if (const auto point = number.find('.'); point != std::string::npos) {
                integerPart = number.substr(0, point);
                fraction = number.substr(point + 1);
            }
        }
    }
    std::string digits;
    for (const std::string_view character : synthesis_text::characters(integerPart)) {
        if (synthesis_text::isNumber(character))
            digits += character;
    }
    const auto value = parseDigits(digits);
    if (!value || *value >= kLargestReadNumber)
        return spelledOut(match);
    std::string words = cardinal(*value, french);
    if (fraction && !fraction->empty()) {
        std::size_t zeros = 0;
        while (zeros < fraction->size() && (*fraction)[zeros] == '0')
            ++zeros;
        std::string fractionWords;
        for (std::size_t i = 0; i < zeros; ++i) {
            if (!fractionWords.empty())
                fractionWords += ' ';
            fractionWords += language.zero;
        }
        if (zeros < fraction->size()) {
            if (const auto rest = parseDigits(std::string_view(*fraction).substr(zeros))) {
                if (!fractionWords.empty())
                    fractionWords += ' ';
                fractionWords += cardinal(*rest, french);
            }
        }
        words += std::string(" ") + language.decimal + " " + fractionWords;
    }
    if (percent)
        words += language.percent;
    return words;
}

std::string expandNumbers(std::string_view text, bool french) {
    const auto& pattern = numberPattern(french);
    if (!pattern)
        return std::string(text);
    const auto matches = pattern->findAll(text);
    if (!matches)
        return std::string(text);
    std::string expanded;
    std::size_t from = 0;
    for (const auto& match : *matches) {
        expanded.append(text.substr(from, match.range().offset - from));
        expanded += expandNumber(match.text(), french);
        from = match.range().end();
    }
    expanded.append(text.substr(from));
    return expanded;
}

}  // namespace korvane::speech::SpanishG2P
