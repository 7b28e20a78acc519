#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/text/text_regex.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/luxtts/luxtts_g2p.h"

namespace korvane::speech {

namespace {

constexpr std::array<std::string_view, 20> kLuxTtsUnits{
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 8> kLuxTtsTens{"twenty", "thirty",  "forty",  "fifty",
                                                      "sixty",  "seventy", "eighty", "ninety"};
constexpr std::array<std::pair<std::int64_t, std::string_view>, 4> kLuxTtsScales{
    {{1'000'000'000'000, "trillion"},
     {1'000'000'000, "billion"},
     {1'000'000, "million"},
     {1'000, "thousand"}}};
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLuxTtsIrregularOrdinals{
    {{"one", "first"},
     {"two", "second"},
     {"three", "third"},
     {"five", "fifth"},
     {"eight", "eighth"},
     {"nine", "ninth"},
     {"twelve", "twelfth"}}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kLuxTtsPunctuation{
    {{"\uFF0C", ","},
     {"\u3002", "."},
     {"\uFF01", "!"},
     {"\uFF1F", "?"},
     {"\uFF1B", ";"},
     {"\uFF1A", ":"},
     {"\u3001", ","},
     {"\u2018", "'"},
     {"\u201C", "\""},
     {"\u201D", "\""},
     {"\u2019", "'"},
     {"\u22EF", "\u2026"},
     {"\u00B7\u00B7\u00B7", "\u2026"},
     {"\u30FB\u30FB\u30FB", "\u2026"},
     {"...", "\u2026"}}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kLuxTtsAbbreviations{
    {{"mrs", "misess"},   {"mr", "mister"},    {"dr", "doctor"},     {"st", "saint"},
     {"co", "company"},   {"jr", "junior"},    {"maj", "major"},     {"gen", "general"},
     {"drs", "doctors"},  {"rev", "reverend"}, {"lt", "lieutenant"}, {"hon", "honorable"},
     {"sgt", "sergeant"}, {"capt", "captain"}, {"esq", "esquire"},   {"ltd", "limited"},
     {"col", "colonel"},  {"ft", "fort"},      {"etc", "et cetera"}, {"btw", "by the way"}}};

// A fixed pattern, compiled once; one that does not compile is a programming error.
TextRegex luxTtsPattern(std::string_view pattern, bool caseInsensitive = false) {
    auto compiled = TextRegex::compile(pattern, {.caseInsensitive = caseInsensitive});
    if (!compiled)
        std::abort();
    return std::move(*compiled);
}

// Every match replaced by what `reading` makes of its groups (an untaken group reads empty);
// the inserted text is not searched again.
std::string rewriteLuxTtsMatches(
    std::string_view text, const TextRegex& pattern,
    const std::function<std::string(const std::vector<std::string>&)>& reading) {
    auto matches = pattern.findAll(text);
    if (!matches || matches->empty())
        return std::string(text);
    std::string out;
    std::size_t position = 0;
    for (const RegexMatch& match : *matches) {
        std::vector<std::string> groups;
        for (const auto& group : match.groups)
            groups.push_back(group ? group->text : std::string());
        out.append(text.substr(position, match.range().offset - position));
        out += reading(groups);
        position = match.range().end();
    }
    out.append(text.substr(position));
    return out;
}

std::optional<std::int64_t> parseLuxTtsInteger(std::string_view digits) {
    return synthesis_text::parseInt64(digits);
}

std::string luxTtsWithEvery(std::string text, char from, std::string_view to) {
    std::string out;
    for (const char c : text) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string LuxTtsG2p::cardinalWords(std::int64_t number) {
    if (number < 0) {
        // The magnitude of the most negative value does not fit; its words are those of the
        // value one above, which no pass ever produces anyway.
        return "minus " + cardinalWords(number == INT64_MIN ? INT64_MAX : -number);
    }
    if (number < 20)
        return std::string(kLuxTtsUnits[static_cast<std::size_t>(number)]);
    if (number < 100) {
        std::string words(kLuxTtsTens[static_cast<std::size_t>(number / 10 - 2)]);
        if (number % 10 != 0)
            words += "-" + std::string(kLuxTtsUnits[static_cast<std::size_t>(number % 10)]);
        return words;
    }
    if (number < 1000) {
        std::string words =
            std::string(kLuxTtsUnits[static_cast<std::size_t>(number / 100)]) + " hundred";
        if (number % 100 != 0)
            words += " " + cardinalWords(number % 100);
        return words;
    }
    std::string words;
    std::int64_t rest = number;
    for (const auto& [value, name] : kLuxTtsScales) {
        if (rest >= value) {
            if (!words.empty())
                words += ", ";
            words += cardinalWords(rest / value) + " " + std::string(name);
            rest %= value;
        }
    }
    if (rest > 0)
        words += ", " + cardinalWords(rest);
    return words;
}

std::string LuxTtsG2p::ordinalWords(std::string_view words) {
    const std::size_t separator = words.find_last_of(" -");
    const std::string_view head =
        separator == std::string_view::npos ? std::string_view() : words.substr(0, separator + 1);
    const std::string_view last =
        separator == std::string_view::npos ? words : words.substr(separator + 1);
    for (const auto& [cardinal, ordinal] : kLuxTtsIrregularOrdinals) {
        if (last == cardinal)
            return std::string(head) + std::string(ordinal);
    }
    if (last.ends_with('y'))
        return std::string(head) + std::string(last.substr(0, last.size() - 1)) + "ieth";
    return std::string(head) + std::string(last) + "th";
}

std::string LuxTtsG2p::numberReading(std::string_view digits) {
    const std::int64_t n = parseLuxTtsInteger(digits).value_or(0);
    std::string reading;
    if (n >= 1001 && n <= 2999) {
        if (n == 2000) {
            reading = "two thousand";
        } else if (n >= 2001 && n <= 2009) {
            reading = "two thousand " + cardinalWords(n % 100);
        } else {
            const std::int64_t high = n / 100, low = n % 100;
            if (low == 0)
                reading = cardinalWords(high) + " hundred";
            else if (low < 10)
                reading = cardinalWords(high) + " oh " + cardinalWords(low);
            else
                reading = cardinalWords(high) + " " + cardinalWords(low);
        }
    } else {
        reading = cardinalWords(n);
    }
    return " " + reading + " ";
}

std::string LuxTtsG2p::fractionReading(std::string_view numerator, std::string_view denominator) {
    const std::int64_t a = parseLuxTtsInteger(numerator).value_or(0);
    const std::int64_t d = parseLuxTtsInteger(denominator).value_or(1);
    if (a == 1 && d == 2)
        return " one half ";
    if (a == 1 && d == 4)
        return " one quarter ";
    if (d == 2)
        return " " + cardinalWords(a) + " halves ";
    if (d == 4)
        return " " + cardinalWords(a) + " quarters ";
    return " " + cardinalWords(a) + " " + ordinalWords(cardinalWords(d)) + " ";
}

std::string LuxTtsG2p::dollarReading(std::string_view amount) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t dot; (dot = amount.find('.', start)) != std::string_view::npos;
         start = dot + 1)
        pieces.push_back(amount.substr(start, dot - start));
    pieces.push_back(amount.substr(start));
    if (pieces.size() > 2)
        return " " + std::string(amount) + " dollars ";
    const std::int64_t dollars = parseLuxTtsInteger(pieces[0]).value_or(0);
    const std::int64_t cents = pieces.size() > 1 ? parseLuxTtsInteger(pieces[1]).value_or(0) : 0;
    const std::string dollarUnit = dollars == 1 ? "dollar" : "dollars";
    const std::string centUnit = cents == 1 ? "cent" : "cents";
    if (dollars != 0 && cents != 0) {
        return " " + std::to_string(dollars) + " " + dollarUnit + ", " + std::to_string(cents) +
               " " + centUnit + " ";
    }
    if (dollars != 0)
        return " " + std::to_string(dollars) + " " + dollarUnit + " ";
    if (cents != 0)
        return " " + std::to_string(cents) + " " + centUnit + " ";
    return " zero dollars ";
}

std::string LuxTtsG2p::normalizeNumbers(std::string_view text) {
    using Groups = const std::vector<std::string>&;
    static const TextRegex separators = luxTtsPattern("([0-9][0-9\\,]+[0-9])");
    static const TextRegex pounds = luxTtsPattern("\u00A3([0-9\\,]*[0-9]+)");
    static const TextRegex dollars = luxTtsPattern("\\$([0-9\\.\\,]*[0-9]+)");
    static const TextRegex fractions = luxTtsPattern("([0-9]+)/([0-9]+)");
    static const TextRegex decimals = luxTtsPattern("([0-9]+\\.[0-9]+)");
    static const TextRegex percents = luxTtsPattern("([0-9\\.\\,]*[0-9]+%)");
    static const TextRegex ordinals = luxTtsPattern("[0-9]+(st|nd|rd|th)");
    static const TextRegex numbers = luxTtsPattern("[0-9]+");

    std::string out = rewriteLuxTtsMatches(text, separators, [](Groups groups) {
        return synthesis_text::replacedEvery(groups[1], ",", "");
    });
    out = rewriteLuxTtsMatches(out, pounds, [](Groups groups) { return groups[1] + " pounds"; });
    out =
        rewriteLuxTtsMatches(out, dollars, [](Groups groups) { return dollarReading(groups[1]); });
    out = rewriteLuxTtsMatches(out, fractions,
                               [](Groups groups) { return fractionReading(groups[1], groups[2]); });
    out = rewriteLuxTtsMatches(
        out, decimals, [](Groups groups) { return luxTtsWithEvery(groups[1], '.', " point "); });
    out = rewriteLuxTtsMatches(
        out, percents, [](Groups groups) { return luxTtsWithEvery(groups[1], '%', " percent"); });
    out = rewriteLuxTtsMatches(out, ordinals, [](Groups groups) {
        const std::string& match = groups[0];
        const std::string_view digits =
            std::string_view(match).substr(0, match.size() - groups[1].size());
        const auto number = parseLuxTtsInteger(digits);
        if (!number)
            return " " + match + " ";
        return " " + ordinalWords(cardinalWords(*number)) + " ";
    });
    return rewriteLuxTtsMatches(out, numbers,
                                [](Groups groups) { return numberReading(groups[0]); });
}

std::string LuxTtsG2p::normalize(std::string_view text) {
    static const std::vector<std::pair<TextRegex, std::string_view>> abbreviations = [] {
        std::vector<std::pair<TextRegex, std::string_view>> compiled;
        for (const auto& [abbreviation, expansion] : kLuxTtsAbbreviations) {
            compiled.emplace_back(luxTtsPattern("\\b" + std::string(abbreviation) + "\\b", true),
                                  expansion);
        }
        return compiled;
    }();
    std::string out(text);
    for (const auto& [from, to] : kLuxTtsPunctuation)
        out = synthesis_text::replacedEvery(out, from, to);
    for (const auto& abbreviation : abbreviations) {
        const std::string expansion(abbreviation.second);
        out = rewriteLuxTtsMatches(out, abbreviation.first,
                                   [&](const std::vector<std::string>&) { return expansion; });
    }
    return normalizeNumbers(out);
}

}  // namespace korvane::speech
