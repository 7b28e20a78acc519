#include "speech/string_utils.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"

namespace korvane::speech::StringUtils {

std::vector<std::string> characters(std::string_view text) {
    // Composed first, so that a base letter with combining marks and its precomposed form split
    // into the same clusters.
    return graphemeClusters(normalizeText(text, NormalizationForm::Nfc));
}

std::string shortestDecimal(float value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".ein") == std::string::npos)
        text += ".0";
    return text;
}

std::string shortestDecimal(double value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".ein") == std::string::npos)
        text += ".0";
    return text;
}

std::optional<std::int64_t> decimalInt64(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The magnitude is read unsigned so that the smallest 64-bit value parses too.
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    constexpr auto maximum = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative)
        return magnitude <= maximum ? std::optional<std::int64_t>(static_cast<std::int64_t>(magnitude))
                                    : std::nullopt;
    if (magnitude > maximum + 1)
        return std::nullopt;
    return magnitude == maximum + 1 ? std::numeric_limits<std::int64_t>::min()
                                    : -static_cast<std::int64_t>(magnitude);
}

std::optional<float> cLocaleFloat(std::string_view text) {
    // strtof would skip leading blanks; such a text is refused instead.
    constexpr std::string_view refusedFirst(" \t\n\v\f\r\0", 7);
    if (text.empty() || refusedFirst.find(text.front()) != std::string_view::npos)
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string terminated(text);
    char* end = nullptr;
    const float value = strtof_l(terminated.c_str(), &end, cLocale);
    if (end != terminated.c_str() + terminated.size())
        return std::nullopt;
    return value;
}

}  // namespace korvane::speech::StringUtils
