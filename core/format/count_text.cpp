#include "core/format/count_text.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"

namespace korvane {

std::string countText(std::int64_t count, std::string_view one, std::string_view other,
                      std::string_view locale) {
    const icu::Locale where(resolvedFormatLocale(locale).c_str());
    bool isOne = count == 1;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(where, status));
    if (U_SUCCESS(status) && rules) {
        std::string keyword;
        rules->select(static_cast<double>(count)).toUTF8String(keyword);
        isOne = keyword == "one";
    }
    const std::string digits = formatInteger(count, locale.empty() ? where.getName() : locale);
    try {
        return fmt::format(fmt::runtime(isOne ? one : other), digits);
    } catch (const fmt::format_error&) {
        // A form with a stray brace: the count alone still says what it counts.
        return digits;
    }
}

}  // namespace korvane
