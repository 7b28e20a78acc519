#include "core/format/number_text.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/format/format_locale.h"

namespace korvane {
namespace {

// The formatter of the last locale asked for on this thread: making one costs far more than
// formatting, and a view formats many counts in one locale.
const icu::number::LocalizedNumberFormatter& formatterFor(std::string_view locale) {
    thread_local std::string cachedLocale;
    thread_local std::optional<icu::number::LocalizedNumberFormatter> cached;
    std::string name = resolvedFormatLocale(locale);
    if (!cached || cachedLocale != name) {
        cachedLocale = std::move(name);
        cached = icu::number::NumberFormatter::withLocale(icu::Locale(cachedLocale.c_str()));
    }
    return *cached;
}

}  // namespace

std::string formatInteger(std::int64_t value, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatterFor(locale).formatInt(value, status).toString(status);
    if (U_FAILURE(status))
        return std::to_string(value);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string formatDecimal(double value, int fractionDigits, std::string_view locale) {
    const int digits = std::clamp(fractionDigits, 0, 15);
    const double shown = std::isfinite(value) ? value : 0.0;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatterFor(locale)
                                        .precision(icu::number::Precision::fixedFraction(digits))
                                        .formatDouble(shown, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return fmt::format("{:.{}f}", shown, digits);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace korvane
