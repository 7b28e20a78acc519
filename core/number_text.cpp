#include "core/number_text.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

namespace korvane {

std::string formatInteger(std::int64_t value, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(
                                        icu::Locale(std::string(locale).c_str()))
                                        .formatInt(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return std::to_string(value);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace korvane
