#include "speech/tts/mandarin/mandarin_number_normalizer.h"

#include <unicode/uchar.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "core/text/text_regex.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::MandarinNumberNormalizer {

namespace {

constexpr std::array<const char*, 10> kNumeralDigits{"\u96F6", "\u4E00", "\u4E8C", "\u4E09",
                                                     "\u56DB", "\u4E94", "\u516D", "\u4E03",
                                                     "\u516B", "\u4E5D"};
constexpr std::array<const char*, 4> kNumeralGroupUnits{"", "\u4E07", "\u4EBF", "\u5146"};
constexpr const char* kNumeralZero = "\u96F6";
constexpr const char* kNumeralThousand = "\u5343";
constexpr const char* kNumeralHundred = "\u767E";
constexpr const char* kNumeralTen = "\u5341";
constexpr const char* kNumeralMinus = "\u8D1F";
constexpr const char* kNumeralPoint = "\u70B9";

std::string numeralDigit(std::int64_t value) {
    return kNumeralDigits[static_cast<std::size_t>(value)];
}

std::string readNumeralDigits(std::string_view text) {
    std::string out;
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        const int value = u_charDigitValue(static_cast<UChar32>(scalar));
        if (u_isdigit(static_cast<UChar32>(scalar)) && value >= 0 && value <= 9)
            out += kNumeralDigits[static_cast<std::size_t>(value)];
        else if (scalar == U'-')
            out += kNumeralMinus;
        else if (scalar == U'.')
            out += kNumeralPoint;
    }
    return out;
}

std::string numeralTensPart(std::int64_t c, std::int64_t d) {
    if (c > 0)
        return numeralDigit(c) + kNumeralTen + (d > 0 ? numeralDigit(d) : "");
    if (d > 0)
        return kNumeralZero + numeralDigit(d);
    return {};
}

std::string readNumeralGroup(std::int64_t value, bool leading) {
    const std::int64_t a = value / 1000;
    const std::int64_t b = value / 100 % 10;
    const std::int64_t c = value / 10 % 10;
    const std::int64_t d = value % 10;
    if (value == 0)
        return {};
    if (value >= 1000) {
        std::string out = numeralDigit(a) + kNumeralThousand;
        if (b > 0)
            return out + numeralDigit(b) + kNumeralHundred + numeralTensPart(c, d);
        if (c > 0)
            return out + kNumeralZero + numeralDigit(c) + kNumeralTen +
                   (d > 0 ? numeralDigit(d) : "");
        if (d > 0)
            return out + kNumeralZero + numeralDigit(d);
        return out;
    }
    if (value >= 100)
        return numeralDigit(b) + kNumeralHundred + numeralTensPart(c, d);
    if (value >= 10) {
        if (leading && c == 1)
            return std::string(kNumeralTen) + (d > 0 ? numeralDigit(d) : "");
        return numeralDigit(c) + kNumeralTen + (d > 0 ? numeralDigit(d) : "");
    }
    return numeralDigit(d);
}

std::optional<std::int64_t> parseNumeralInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string readNumeralIntegerText(std::string_view text) {
    if (const auto value = parseNumeralInteger(text))
        return readInteger(*value);
    return std::string(text);
}

std::string readNumeralDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view integerPart = text.substr(0, point);
    const auto value = parseNumeralInteger(integerPart);
    const std::string integer = value ? readInteger(*value) : readNumeralDigits(integerPart);
    if (point == std::string_view::npos)
        return integer;
    std::string_view fraction = text.substr(point + 1);
    while (fraction.size() >= 2 && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (fraction.empty() || fraction == "0")
        return integer;
    return integer + kNumeralPoint + readNumeralDigits(fraction);
}

using NumeralHandler = std::function<std::string(const RegexMatch&)>;

struct NumeralRule {
    TextRegex pattern;
    NumeralHandler handler;
};

std::string numeralGroup(const RegexMatch& match, std::size_t index) {
    return index < match.groups.size() && match.groups[index] ? match.groups[index]->text
                                                              : std::string();
}

const std::vector<NumeralRule>& numeralRules() {
    static const std::vector<NumeralRule> list = [] {
        const std::pair<const char*, NumeralHandler> table[] = {
            {"(\\d{4})\u5E74(\\d{1,2})\u6708(\\d{1,2})[\u65E5\u53F7]",
             [](const RegexMatch& m) {
                 return readNumeralDigits(numeralGroup(m, 1)) + "\u5E74" +
                        readNumeralIntegerText(numeralGroup(m, 2)) + "\u6708" +
                        readNumeralIntegerText(numeralGroup(m, 3)) + "\u65E5";
             }},
            {"(\\d{4})\u5E74(\\d{1,2})\u6708",
             [](const RegexMatch& m) {
                 return readNumeralDigits(numeralGroup(m, 1)) + "\u5E74" +
                        readNumeralIntegerText(numeralGroup(m, 2)) + "\u6708";
             }},
            {"(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})\\b",
             [](const RegexMatch& m) {
                 return readNumeralDigits(numeralGroup(m, 1)) + "\u5E74" +
                        readNumeralIntegerText(numeralGroup(m, 2)) + "\u6708" +
                        readNumeralIntegerText(numeralGroup(m, 3)) + "\u65E5";
             }},
            {"(\\d{4})\u5E74",
             [](const RegexMatch& m) { return readNumeralDigits(numeralGroup(m, 1)) + "\u5E74"; }},
            {"(\\d{1,2}):(\\d{2}):(\\d{2})",
             [](const RegexMatch& m) {
                 return readNumeralIntegerText(numeralGroup(m, 1)) + kNumeralPoint +
                        readNumeralIntegerText(numeralGroup(m, 2)) + "\u5206" +
                        readNumeralIntegerText(numeralGroup(m, 3)) + "\u79D2";
             }},
            {"(\\d{1,2}):(\\d{2})",
             [](const RegexMatch& m) {
                 return readNumeralIntegerText(numeralGroup(m, 1)) + kNumeralPoint +
                        readNumeralIntegerText(numeralGroup(m, 2)) + "\u5206";
             }},
            {"[\u00A5\uFFE5](\\d+(?:\\.\\d+)?)",
             [](const RegexMatch& m) { return readNumeralDecimal(numeralGroup(m, 1)) + "\u5143"; }},
            {"\\$(\\d+(?:\\.\\d+)?)",
             [](const RegexMatch& m) {
                 return readNumeralDecimal(numeralGroup(m, 1)) + "\u7F8E\u5143";
             }},
            {"\u20AC(\\d+(?:\\.\\d+)?)",
             [](const RegexMatch& m) {
                 return readNumeralDecimal(numeralGroup(m, 1)) + "\u6B27\u5143";
             }},
            {"\u00A3(\\d+(?:\\.\\d+)?)",
             [](const RegexMatch& m) {
                 return readNumeralDecimal(numeralGroup(m, 1)) + "\u82F1\u9551";
             }},
            {"(\\d+(?:\\.\\d+)?)%",
             [](const RegexMatch& m) {
                 return "\u767E\u5206\u4E4B" + readNumeralDecimal(numeralGroup(m, 1));
             }},
            {"(\\d+)/(\\d+)",
             [](const RegexMatch& m) {
                 return readNumeralIntegerText(numeralGroup(m, 2)) + "\u5206\u4E4B" +
                        readNumeralIntegerText(numeralGroup(m, 1));
             }},
            {"\\d+\\.\\d+", [](const RegexMatch& m) { return readNumeralDecimal(m.text()); }},
            {"\\d+", [](const RegexMatch& m) { return readNumeralIntegerText(m.text()); }},
        };
        std::vector<NumeralRule> compiled;
        for (const auto& [pattern, handler] : table) {
            auto regex = TextRegex::compile(pattern);
            if (!regex) {
                fprintf(stderr, "MandarinNumberNormalizer: invalid regex %s\n", pattern);
                std::abort();
            }
            compiled.push_back({std::move(*regex), handler});
        }
        return compiled;
    }();
    return list;
}

std::string applyNumeralRule(const NumeralRule& rule, const std::string& text) {
    const auto matches = rule.pattern.findAll(text);
    if (!matches || matches->empty())
        return text;
    std::string out;
    std::size_t from = 0;
    for (const auto& match : *matches) {
        out.append(text, from, match.range().offset - from);
        out += rule.handler(match);
        from = match.range().end();
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

std::string readInteger(std::int64_t value) {
    if (value == 0)
        return kNumeralZero;
    if (value < 0) {
        if (value == std::numeric_limits<std::int64_t>::min())
            return kNumeralMinus + readNumeralDigits(std::to_string(value).substr(1));
        return kNumeralMinus + readInteger(-value);
    }
    std::vector<std::int64_t> groups;
    for (std::int64_t rest = value; rest > 0; rest /= 10000)
        groups.push_back(rest % 10000);
    if (groups.size() > 4)
        return readNumeralDigits(std::to_string(value));
    std::string out;
    bool read = false;
    for (std::size_t i = groups.size(); i-- > 0;) {
        const std::int64_t g = groups[i];
        if (g == 0)
            continue;
        if (read && g < 1000)
            out += kNumeralZero;
        out += readNumeralGroup(g, !read);
        out += kNumeralGroupUnits[i];
        read = true;
    }
    return out;
}

std::string normalize(std::string_view text) {
    std::string out(text);
    for (const NumeralRule& rule : numeralRules())
        out = applyNumeralRule(rule, out);
    return out;
}

}  // namespace korvane::speech::MandarinNumberNormalizer
