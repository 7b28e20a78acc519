#include "island/notifications/notification_time_text.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>

#include "core/format/clock_time_text.h"
#include "core/format/date_skeleton_text.h"
#include "core/format/format_locale.h"
#include "tools/reminders/reminder_days.h"

namespace korvane {
namespace {

icu::TimeZone* notificationZone(std::string_view timeZone) {
    if (timeZone.empty())
        return icu::TimeZone::createDefault();
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
        icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size()))));
}

UDate notificationUDate(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

}  // namespace

std::string notificationTimeText(WallTime arrived, WallTime now, std::string_view locale,
                                 std::string_view timeZone) {
    if (onSameDay(arrived, now, timeZone))
        return shortTimeText(arrived, locale, timeZone);
    const int days = daysBetween(now, arrived, timeZone);
    if (days < 7)
        return skeletonDateText(arrived, "EEEjmm", locale, timeZone);
    return skeletonDateText(arrived, "dMMMjmm", locale, timeZone);
}

std::string notificationFullDateText(WallTime arrived, std::string_view locale,
                                     std::string_view timeZone) {
    const icu::Locale where = icu::Locale::createCanonical(resolvedFormatLocale(locale).c_str());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kFull, icu::DateFormat::kShort, where));
    if (!format)
        return shortTimeText(arrived, locale, timeZone);
    format->adoptTimeZone(notificationZone(timeZone));
    icu::UnicodeString text;
    format->format(notificationUDate(arrived), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace korvane
