#include "core/format/relative_day_text.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>

#include "core/format/format_locale.h"
#include "core/format/icu_date_formats.h"

namespace korvane {
namespace {

UDate icuDate(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

// The day of `moment` in `zone`, counted from the epoch's: two days' numbers differ by the days
// between them.
std::int64_t dayNumber(WallTime moment, const icu::TimeZone& zone) {
    const UDate at = icuDate(moment);
    std::int32_t raw = 0;
    std::int32_t saving = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone.getOffset(at, false, raw, saving, status);
    constexpr double kDay = 24.0 * 60 * 60 * 1000;
    return static_cast<std::int64_t>(std::floor((at + raw + saving) / kDay));
}

// The locale's words for today, yesterday and tomorrow, with the capital a sentence's first word
// takes: a heading stands alone, and the stand-alone form is the running one ("today") in locales
// without a rule of their own for it, English among them.
const icu::RelativeDateTimeFormatter* relativeWords(std::string_view locale) {
    thread_local std::map<std::string, std::unique_ptr<icu::RelativeDateTimeFormatter>> kept;
    const std::string name = resolvedFormatLocale(locale);
    auto found = kept.find(name);
    if (found == kept.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::RelativeDateTimeFormatter>(
            icu::Locale(name.c_str()), nullptr, UDAT_STYLE_LONG,
            UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
        if (U_FAILURE(status))
            made.reset();
        found = kept.emplace(name, std::move(made)).first;
    }
    return found->second.get();
}

}  // namespace

std::string relativeDayText(WallTime moment, WallTime now, std::string_view locale,
                            std::string_view timeZone) {
    const icu::TimeZone& zone = cachedTimeZone(timeZone);
    const std::int64_t daysBack = dayNumber(now, zone) - dayNumber(moment, zone);
    icu::UnicodeString text;
    if (const auto* words = relativeWords(locale); words && daysBack >= -1 && daysBack <= 1) {
        const UDateDirection direction = daysBack == 1   ? UDAT_DIRECTION_LAST
                                         : daysBack == 0 ? UDAT_DIRECTION_THIS
                                                         : UDAT_DIRECTION_NEXT;
        UErrorCode status = U_ZERO_ERROR;
        words->format(direction, UDAT_ABSOLUTE_DAY, text, status);
        if (U_FAILURE(status))
            text.remove();
    }
    if (text.isEmpty()) {
        icu::DateFormat* format =
            cachedDateTimeFormat(icu::DateFormat::kMedium, icu::DateFormat::kNone, locale);
        if (!format)
            return {};
        format->setTimeZone(zone);
        format->format(icuDate(moment), text);
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace korvane
