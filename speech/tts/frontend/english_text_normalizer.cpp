#include "speech/tts/frontend/english_text_normalizer.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/text/text_regex.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/say_as_interpreter.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::EnglishTextNormalizer {

namespace {

using synthesis_text::characters;
using synthesis_text::containsNumber;
using synthesis_text::parseInt64;

// A match may not follow a letter, digit, full stop, comma or colon; numbers may not be followed
// by a letter or digit, nor by a separator and a digit (so "1,000" and "1.2.3" stay whole).
#define KORVANE_NOT_AFTER "(?<![A-Za-z0-9.,:])"
#define KORVANE_NUMBER_END "(?![A-Za-z0-9])(?![.,:][0-9])"

struct Patterns {
    TextRegex clockTime;
    TextRegex decade;
    TextRegex decimal;
    TextRegex ordinal;
    TextRegex leadingZeros;
    TextRegex year;
    TextRegex number;
};

const Patterns& patterns() {
    static const Patterns shared{
        *TextRegex::compile(
            KORVANE_NOT_AFTER
            R"((1[0-2]|[1-9]):([0-5][0-9])\s*([AaPp])(?:\.[Mm]\.?|[Mm])(?![A-Za-z]))"),
        *TextRegex::compile(KORVANE_NOT_AFTER R"('?([0-9]{4}|[0-9]{2})s(?![A-Za-z0-9]))"),
        *TextRegex::compile(KORVANE_NOT_AFTER R"(([0-9]+)\.([0-9]+))" KORVANE_NUMBER_END),
        *TextRegex::compile(KORVANE_NOT_AFTER R"(([0-9]+)(st|nd|rd|th)(?![A-Za-z]))"),
        *TextRegex::compile(KORVANE_NOT_AFTER R"((0[0-9]+))" KORVANE_NUMBER_END),
        *TextRegex::compile(KORVANE_NOT_AFTER R"(([0-9]{4}))" KORVANE_NUMBER_END),
        *TextRegex::compile(KORVANE_NOT_AFTER R"(([0-9]+))" KORVANE_NUMBER_END),
    };
    return shared;
}

#undef KORVANE_NOT_AFTER
#undef KORVANE_NUMBER_END

// The captured groups of a match as texts, an unmatched group as the empty text.
using Groups = std::vector<std::string>;
using Replacement = std::function<std::optional<std::string>(const Groups&)>;

// Every match replaced by what `replace` gives, or left as it is when it declines. The output is
// built front to back, which gives what replacing from the last match to the first does, in one
// pass however many matches there are.
std::string applyPass(const std::string& text, const TextRegex& pattern,
                      const Replacement& replace) {
    auto matches = pattern.findAll(text);
    if (!matches || matches->empty())
        return text;
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    std::size_t copied = 0;
    Groups groups;
    for (const RegexMatch& match : *matches) {
        groups.clear();
        for (const auto& group : match.groups)
            groups.push_back(group ? group->text : std::string());
        out.append(text, copied, match.range().offset - copied);
        if (auto replacement = replace(groups))
            out += *replacement;
        else
            out += match.text();
        copied = match.range().end();
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// A say-as reading with its hyphens turned into blanks; none when it still holds a number (the
// reading failed and gave its input back).
std::optional<std::string> reading(std::string_view content, std::string_view interpretAs) {
    std::string words = SayAsInterpreter::interpret(content, interpretAs);
    for (char& c : words) {
        if (c == '-')
            c = ' ';
    }
    if (containsNumber(words))
        return std::nullopt;
    return words;
}

std::optional<std::string> clockTime(const Groups& groups) {
    auto time = reading(groups[1] + ":" + groups[2], "time");
    if (!time)
        return std::nullopt;
    return *time + (lowerCased(groups[3]) == "p" ? " p m" : " a m");
}

std::optional<std::string> decade(const Groups& groups) {
    const std::string& digits = groups[1];
    if (digits.empty() || digits.back() != '0' || parseInt64(digits).value_or(0) == 0)
        return std::nullopt;
    auto words = reading(digits, digits.size() == 4 ? "year" : "cardinal");
    if (!words)
        return std::nullopt;
    std::vector<std::string> pieces;
    for (const std::string_view piece : synthesis_text::splitDroppingEmpty(*words, ' '))
        pieces.emplace_back(piece);
    if (pieces.empty())
        return std::nullopt;
    std::string& last = pieces.back();
    if (last.back() == 'y') {
        last.pop_back();
        last += "ies";
    } else {
        last += 's';
    }
    std::string out;
    for (const std::string& piece : pieces) {
        if (!out.empty())
            out += ' ';
        out += piece;
    }
    return out;
}

std::optional<std::string> decimal(const Groups& groups) {
    auto whole = reading(groups[1], "cardinal");
    if (!whole)
        return std::nullopt;
    auto fraction = reading(groups[2], "digits");
    if (!fraction)
        return std::nullopt;
    return *whole + " point " + *fraction;
}

// "th" for 11 to 13 and for last digits other than 1 to 3; "st", "nd", "rd" otherwise.
std::string_view rightSuffix(std::string_view digits) {
    const int last = digits.back() - '0';
    const int lastTwo = digits.size() >= 2 ? (digits[digits.size() - 2] - '0') * 10 + last : last;
    if (lastTwo >= 11 && lastTwo <= 13)
        return "th";
    switch (last) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::optional<std::string> ordinal(const Groups& groups) {
    if (lowerCased(groups[2]) != rightSuffix(groups[1]))
        return std::nullopt;
    return reading(groups[1], "ordinal");
}

std::optional<std::string> year(const Groups& groups) {
    const auto value = parseInt64(groups[1]);
    if (!value || *value < 1000 || *value > 2099)
        return std::nullopt;
    return reading(groups[1], "year");
}

}  // namespace

std::string normalize(std::string_view input) {
    const Patterns& p = patterns();
    std::string text(input);
    text = applyPass(text, p.clockTime, clockTime);
    text = applyPass(text, p.decade, decade);
    text = applyPass(text, p.decimal, decimal);
    text = applyPass(text, p.ordinal, ordinal);
    text = applyPass(text, p.leadingZeros,
                     [](const Groups& groups) { return reading(groups[1], "digits"); });
    text = applyPass(text, p.year, year);
    text = applyPass(text, p.number,
                     [](const Groups& groups) { return reading(groups[1], "cardinal"); });
    return text;
}

bool isAcronym(std::string_view word) {
    const auto letters = characters(word);
    if (letters.size() < 2 || letters.size() > 5)
        return false;
    for (const std::string_view letter : letters) {
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
            return false;
    }
    return true;
}

const std::set<std::string, std::less<>>& spelledAcronyms() {
    static const std::set<std::string, std::less<>> words{"AI", "US"};
    return words;
}

}  // namespace korvane::speech::EnglishTextNormalizer
