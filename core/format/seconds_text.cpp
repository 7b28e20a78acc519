#include "core/format/seconds_text.h"

#include <fmt/core.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <cmath>

#include "core/format/format_locale.h"

namespace korvane {

std::string formatSecondsWithOneDecimal(double seconds, std::string_view locale) {
    using namespace icu::number;
    if (!std::isfinite(seconds))
        seconds = 0;
    UErrorCode status = U_ZERO_ERROR;
    const LocalizedNumberFormatter format =
        NumberFormatter::withLocale(icu::Locale(resolvedFormatLocale(locale).c_str()))
            .unit(icu::MeasureUnit::getSecond())
            .unitWidth(UNUM_UNIT_WIDTH_SHORT)
            .precision(Precision::fixedFraction(1))
            .roundingMode(UNUM_ROUND_HALFEVEN);
    std::string text;
    format.formatDouble(seconds, status).toString(status).toUTF8String(text);
    if (U_FAILURE(status))
        return fmt::format("{:.1f} s", seconds);
    return text;
}

}  // namespace korvane
