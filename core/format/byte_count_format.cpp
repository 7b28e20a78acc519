#include "core/format/byte_count_format.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <cmath>
#include <iterator>

#include "core/format/format_locale.h"
#include "core/format/plural_text.h"
#include "core/internal/icu_utf8.h"
#include "core/localized.h"

namespace korvane {

namespace {

struct Unit {
    const char* text;  // the unit after its number, in the catalogue
    double scale;
    int decimals;
};

constexpr Unit kUnits[] = {
    {localizable("ByteCount", "{} KB"), 1e3, 0},  {localizable("ByteCount", "{} MB"), 1e6, 1},
    {localizable("ByteCount", "{} GB"), 1e9, 2},  {localizable("ByteCount", "{} TB"), 1e12, 2},
    {localizable("ByteCount", "{} PB"), 1e15, 2},
};

// `value` with at most `decimals` digits after the locale's decimal sign, trailing zeros dropped
// ("632.3", "600"; "1,5" in German). Halves round up, as people round ("2.5 KB" reads "3 KB").
std::string trimmedDecimal(double value, int decimals, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
            .precision(icu::number::Precision::maxFraction(decimals))
            .roundingMode(UNUM_ROUND_HALFUP)
            .formatDouble(value, status)
            .toString(status);
    if (U_FAILURE(status))
        return fmt::format("{:.{}f}", value, decimals);
    return internal::toUtf8(text);
}

}  // namespace

std::string formatFileSize(std::int64_t bytes) {
    const std::string locale = userFormatLocale();
    const double magnitude = std::abs(static_cast<double>(bytes));
    if (magnitude < 1000)
        return pluralText(localized("ByteCount", "{count, plural, one {# byte} other {# bytes}}"),
                          bytes, locale);
    std::size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && magnitude >= kUnits[unit + 1].scale)
        ++unit;
    // A value that rounds up to 1000 of its unit reads as 1 of the next ("999.96 MB" is "1 GB").
    const double rounding = std::pow(10.0, kUnits[unit].decimals);
    if (unit + 1 < std::size(kUnits) &&
        std::round(magnitude / kUnits[unit].scale * rounding) / rounding >= 1000)
        ++unit;
    const double shown = static_cast<double>(bytes) / kUnits[unit].scale;
    // localized() keeps the unit's one "{}" in every translation.
    return fmt::format(fmt::runtime(localized("ByteCount", kUnits[unit].text)),
                       trimmedDecimal(shown, kUnits[unit].decimals, locale));
}

}  // namespace korvane
