#include "core/clock_time_text.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>

namespace korvane {
namespace {

std::string formatted(WallTime moment, icu::DateFormat::EStyle dateStyle,
                      icu::DateFormat::EStyle timeStyle, std::string_view locale,
                      std::string_view timeZone) {
    const icu::Locale icuLocale =
        locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, icuLocale));
    if (!format)
        return {};
    if (!timeZone.empty()) {
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
            icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size())))));
    }
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(millis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string shortTimeText(WallTime moment, std::string_view locale, std::string_view timeZone) {
    return formatted(moment, icu::DateFormat::kNone, icu::DateFormat::kShort, locale, timeZone);
}

std::string longDateText(WallTime moment, std::string_view locale, std::string_view timeZone) {
    return formatted(moment, icu::DateFormat::kLong, icu::DateFormat::kNone, locale, timeZone);
}

}  // namespace korvane
