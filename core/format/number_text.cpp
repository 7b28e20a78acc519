#include "core/format/number_text.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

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

}  // namespace korvane
