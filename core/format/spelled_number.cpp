#include "core/format/spelled_number.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>

#include <memory>

#include "core/format/format_locale.h"

namespace korvane {
namespace {

// The formatter of the last locale asked for on this thread: building the rule set costs far
// more than formatting one number, and callers spell many numbers in one locale. ICU's
// formatters are not safe to share between threads, hence one per thread.
icu::RuleBasedNumberFormat* spellOutFormatterFor(std::string_view locale) {
    thread_local std::string cachedLocale;
    thread_local std::unique_ptr<icu::RuleBasedNumberFormat> cached;
    thread_local bool tried = false;
    std::string name = resolvedFormatLocale(locale);
    if (!tried || cachedLocale != name) {
        tried = true;
        cachedLocale = std::move(name);
        UErrorCode status = U_ZERO_ERROR;
        cached = std::make_unique<icu::RuleBasedNumberFormat>(
            icu::URBNF_SPELLOUT, icu::Locale(cachedLocale.c_str()), status);
        if (U_FAILURE(status))
            cached.reset();
        else
            cached->setMaximumFractionDigits(0);
    }
    return cached.get();
}

}  // namespace

std::optional<std::string> spelledOutNumber(std::int64_t value, std::string_view locale) {
    icu::RuleBasedNumberFormat* formatter = spellOutFormatterFor(locale);
    if (!formatter)
        return std::nullopt;
    icu::UnicodeString text;
    formatter->format(static_cast<int64_t>(value), text);
    if (text.isBogus() || text.isEmpty())
        return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    // Past the rules' range (10^18 in English) ICU writes the digits instead of words.
    if (out.find_first_of("0123456789") != std::string::npos)
        return std::nullopt;
    return out;
}

}  // namespace korvane
