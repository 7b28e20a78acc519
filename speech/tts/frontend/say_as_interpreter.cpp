#include "speech/tts/frontend/say_as_interpreter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/format/spelled_number.h"
#include "core/text/text_regex.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::SayAsInterpreter {

namespace {

using namespace synthesis_text;

constexpr std::array<std::string_view, 20> kOrdinals{
    "",           "first",     "second",    "third",       "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};

constexpr std::array<std::string_view, 13> kMonths{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

constexpr std::array<std::string_view, 10> kDigitWords{"zero", "one", "two",   "three", "four",
                                                       "five", "six", "seven", "eight", "nine"};

struct Patterns {
    TextRegex numbers;
    TextRegex minutes;
    TextRegex seconds;
};

const Patterns& patterns() {
    static const Patterns shared{*TextRegex::compile(R"(\d+)"), *TextRegex::compile(R"((\d+)')"),
                                 *TextRegex::compile(R"x((\d+)")x")};
    return shared;
}

std::optional<std::string> spelled(std::int64_t number) {
    return spelledOutNumber(number, "en_US_POSIX");
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The characters of `text` for which `keep` holds, in order.
template <class Keep>
std::string kept(std::string_view text, Keep keep) {
    std::string out;
    for (const std::string_view character : characters(text)) {
        if (keep(character))
            out += character;
    }
    return out;
}

std::string keptNumbers(std::string_view text) {
    return kept(text, [](std::string_view c) { return isNumber(c); });
}

std::string spellLetters(std::string_view text) {
    std::string out;
    bool first = true;
    for (const std::string_view character : characters(text)) {
        if (!first)
            out += ' ';
        out += character;
        first = false;
    }
    return out;
}

std::optional<std::string> cardinal(std::string_view text) {
    const std::string digits =
        kept(text, [](std::string_view c) { return isNumber(c) || c == "-"; });
    const auto number = parseInt64(digits);
    if (!number)
        return std::nullopt;
    return spelled(*number);
}

std::optional<std::string> ordinal(std::string_view text) {
    const auto number = parseInt64(keptNumbers(text));
    if (!number)
        return std::nullopt;
    return ordinalWord(*number);
}

std::optional<std::string> year(std::string_view text) {
    const auto number = parseInt64(keptNumbers(text));
    if (!number)
        return std::nullopt;
    return yearWords(*number);
}

std::string digitByDigit(std::string_view text) {
    std::string out;
    for (const std::string_view character : characters(text)) {
        if (character.size() != 1 || character[0] < '0' || character[0] > '9')
            continue;
        if (!out.empty())
            out += ' ';
        out += kDigitWords[static_cast<std::size_t>(character[0] - '0')];
    }
    return out;
}

std::optional<std::string> date(std::string_view text, std::optional<std::string_view> format) {
    std::vector<std::int64_t> numbers;
    if (auto matches = patterns().numbers.findAll(text)) {
        for (const RegexMatch& match : *matches) {
            if (const auto number = parseInt64(match.text()))
                numbers.push_back(*number);
        }
    }
    if (numbers.empty())
        return std::nullopt;
    std::string order = format ? lowerCased(*format) : std::string("mdy");
    static constexpr std::array<std::string_view, 8> known{"mdy", "dmy", "ymd", "md",
                                                           "dm",  "y",   "m",   "d"};
    if (std::find(known.begin(), known.end(), order) == known.end())
        order = "mdy";
    if (numbers.size() < order.size())
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int64_t number = numbers[i];
        std::string word;
        switch (order[i]) {
            case 'm':
                if (number < 1 || number > 12)
                    return std::nullopt;
                word = kMonths[static_cast<std::size_t>(number)];
                break;
            case 'd':
                word = ordinalWord(number);
                break;
            default:
                word = yearWords(number);
                break;
        }
        if (!out.empty())
            out += ' ';
        out += word;
    }
    return out;
}

std::int64_t firstGroupNumber(const TextRegex& pattern, std::string_view text) {
    auto match = pattern.firstMatch(text);
    if (!match || !*match || (*match)->groups.size() < 2 || !(*match)->groups[1])
        return 0;
    return parseInt64((*match)->groups[1]->text).value_or(0);
}

std::optional<std::string> time(std::string_view text) {
    if (text.find('\'') != std::string_view::npos || text.find('"') != std::string_view::npos) {
        const std::int64_t minutes = firstGroupNumber(patterns().minutes, text);
        const std::int64_t seconds = firstGroupNumber(patterns().seconds, text);
        std::string out;
        if (minutes >= 1)
            out = cardinalWords(minutes) + (minutes == 1 ? " minute" : " minutes");
        if (seconds >= 1) {
            if (!out.empty())
                out += ' ';
            out += cardinalWords(seconds) + (seconds == 1 ? " second" : " seconds");
        }
        if (out.empty())
            return std::nullopt;
        return out;
    }
    if (text.find(':') == std::string_view::npos)
        return std::nullopt;
    std::vector<std::int64_t> numbers;
    for (const std::string_view piece : splitDroppingEmpty(text, ':')) {
        if (const auto number = parseInt64(trimmedBlanks(piece)))
            numbers.push_back(*number);
    }
    if (numbers.size() < 2)
        return std::nullopt;
    const std::int64_t hour = numbers[0];
    const std::int64_t minute = numbers[1];
    if (minute == 0)
        return cardinalWords(hour) + " o'clock";
    if (minute >= 1 && minute <= 9)
        return cardinalWords(hour) + " oh " + cardinalWords(minute);
    return cardinalWords(hour) + " " + cardinalWords(minute);
}

std::optional<std::string> simpleFraction(std::string_view text) {
    const auto pieces = splitDroppingEmpty(text, '/');
    if (pieces.size() != 2)
        return std::nullopt;
    const auto numerator = parseInt64(trimmedBlanks(pieces[0]));
    const auto denominator = parseInt64(trimmedBlanks(pieces[1]));
    if (!numerator || !denominator || *denominator <= 0)
        return std::nullopt;
    const std::int64_t a = *numerator;
    const std::int64_t b = *denominator;
    if (b == 2)
        return a == 1 ? std::string("one half") : cardinalWords(a) + " halves";
    if (b == 4)
        return a == 1 ? std::string("one quarter") : cardinalWords(a) + " quarters";
    return cardinalWords(a) + " " + ordinalWord(b) + (a == 1 ? "" : "s");
}

std::optional<std::string> fraction(std::string_view text) {
    std::string spaced(text);
    for (char& c : spaced) {
        if (c == '+')
            c = ' ';
    }
    const auto pieces = splitDroppingEmpty(spaced, ' ');
    if (pieces.size() == 2) {
        const auto whole = parseInt64(pieces[0]);
        const auto part = simpleFraction(pieces[1]);
        if (whole && part)
            return cardinalWords(*whole) + " and " + *part;
    }
    return simpleFraction(text);
}

}  // namespace

std::string cardinalWords(std::int64_t number) {
    return spelled(number).value_or(std::to_string(number));
}

std::string ordinalWord(std::int64_t number) {
    if (number >= 1 && number <= 19)
        return std::string(kOrdinals[static_cast<std::size_t>(number)]);
    const auto words = spelled(number);
    if (!words)
        return std::to_string(number) + "th";
    std::string out = *words;
    const auto replaceEnding = [&out](std::string_view ending, std::string_view replacement) {
        if (!endsWith(out, ending))
            return false;
        out.replace(out.size() - ending.size(), ending.size(), replacement);
        return true;
    };
    // C++ remainders take the sign of the number, so negative numbers match no row below.
    const std::int64_t lastTwo = number % 100;
    if (lastTwo == 11 && replaceEnding("eleven", "eleventh"))
        return out;
    if (lastTwo == 12 && replaceEnding("twelve", "twelfth"))
        return out;
    if (lastTwo == 13 && replaceEnding("thirteen", "thirteenth"))
        return out;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
            case 0:
                if (replaceEnding("y", "ieth"))
                    return out;
                break;
            case 1:
                if (replaceEnding("one", "first"))
                    return out;
                break;
            case 2:
                if (replaceEnding("two", "second"))
                    return out;
                break;
            case 3:
                if (replaceEnding("three", "third"))
                    return out;
                break;
            case 5:
                if (replaceEnding("five", "fifth"))
                    return out;
                break;
            case 8:
                if (replaceEnding("eight", "eighth"))
                    return out;
                break;
            case 9:
                if (replaceEnding("nine", "ninth"))
                    return out;
                break;
            default:
                break;
        }
    }
    return out + "th";
}

std::string yearWords(std::int64_t year) {
    if (year < 1000 || year > 9999)
        return cardinalWords(year);
    const std::int64_t century = year / 100;
    const std::int64_t rest = year % 100;
    if (rest == 0)
        return year == 2000 ? std::string("two thousand") : cardinalWords(century) + " hundred";
    if (year >= 2001 && year <= 2009)
        return "two thousand " + cardinalWords(year - 2000);
    if (rest >= 10)
        return cardinalWords(century) + " " + cardinalWords(rest);
    return cardinalWords(century) + " oh " + cardinalWords(rest);
}

std::string interpret(std::string_view content, std::string_view interpretAs,
                      std::optional<std::string_view> format) {
    const std::string kind = lowerCased(trimmedBlanks(interpretAs));
    const std::string text = trimmedBlanks(content);
    const auto orTrimmed = [&text](std::optional<std::string> reading) {
        return reading ? std::move(*reading) : text;
    };
    if (kind == "characters" || kind == "spell-out")
        return spellLetters(text);
    if (kind == "cardinal" || kind == "number")
        return orTrimmed(cardinal(text));
    if (kind == "ordinal")
        return orTrimmed(ordinal(text));
    if (kind == "year") {
        auto reading = year(text);
        return reading ? std::move(*reading) : std::string(content);
    }
    if (kind == "digits")
        return digitByDigit(text);
    if (kind == "date")
        return orTrimmed(date(text, format));
    if (kind == "time")
        return orTrimmed(time(text));
    if (kind == "telephone")
        return digitByDigit(keptNumbers(text));
    if (kind == "fraction")
        return orTrimmed(fraction(text));
    return std::string(content);
}

}  // namespace korvane::speech::SayAsInterpreter
