#include "core/format/percent_text.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/format/format_locale.h"

namespace korvane {

std::string formatPercent(int percent, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(
        icu::Locale(resolvedFormatLocale(locale).c_str()), status));
    if (U_FAILURE(status) || !format)
        return std::to_string(percent) + "%";
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(percent / 100.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace korvane
