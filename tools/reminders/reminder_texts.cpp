#include "tools/reminders/reminder_texts.h"

#include <fmt/core.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>

#include "core/format/clock_time_text.h"
#include "core/format/format_locale.h"
#include "core/localized.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_days.h"

namespace korvane {
namespace {

icu::Locale reminderTextLocale(std::string_view locale) {
    return icu::Locale(resolvedFormatLocale(locale).c_str());
}

std::string reminderTextUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

UDisplayContext capitalisation(ReminderTextPlace place) {
    return place == ReminderTextPlace::beginningOfSentence
               ? UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE
               : UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE;
}

// A date pattern's quotes removed ("{1} 'at' {0}" reads "{1} at {0}"; "''" is one quote).
std::string withoutPatternQuotes(const std::string& pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '\'') {
            out += pattern[i];
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
            out += '\'';
            ++i;
        }
    }
    return out;
}

// The glue's "{0}" (the time) and "{1}" (the date) as fmt's positional fields; other braces are
// escaped so that the format cannot fail on them.
std::string glueFields(const std::string& glue) {
    std::string out;
    for (std::size_t i = 0; i < glue.size(); ++i) {
        if (glue.compare(i, 3, "{0}") == 0 || glue.compare(i, 3, "{1}") == 0) {
            out += glue.substr(i, 3);
            i += 2;
        } else if (glue[i] == '{' || glue[i] == '}') {
            out += std::string(2, glue[i]);
        } else {
            out += glue[i];
        }
    }
    return out;
}

// `date` written with the localized form of `skeleton`.
std::string skeletonText(WallTime date, const std::string& skeleton,
                         const ReminderCalendar& calendar, std::string_view locale,
                         ReminderTextPlace place) {
    const icu::Locale where = reminderTextLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    icu::SimpleDateFormat format(pattern, where, status);
    if (U_FAILURE(status))
        return {};
    format.adoptTimeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZone())));
    format.setContext(capitalisation(place), status);
    icu::UnicodeString text;
    const auto millis =
        std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch()).count();
    format.format(static_cast<UDate>(millis), text);
    return reminderTextUtf8(text);
}

// The locale's word for yesterday, today or tomorrow (`days` -1, 0 or 1), with the short time
// joined as the locale joins a date and a time.
std::string relativeDayText(WallTime date, int days, bool withTime,
                            const ReminderCalendar& calendar, std::string_view locale,
                            ReminderTextPlace place) {
    const icu::Locale where = reminderTextLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter relative(where, nullptr, UDAT_STYLE_LONG, capitalisation(place),
                                            status);
    if (U_FAILURE(status))
        return {};
    const UDateDirection direction = days < 0    ? UDAT_DIRECTION_LAST
                                     : days == 0 ? UDAT_DIRECTION_THIS
                                                 : UDAT_DIRECTION_NEXT;
    icu::UnicodeString day;
    relative.format(direction, UDAT_ABSOLUTE_DAY, day, status);
    if (U_FAILURE(status))
        return {};
    if (!withTime)
        return reminderTextUtf8(day);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    if (U_FAILURE(status))
        return reminderTextUtf8(day);
    const std::string glue = withoutPatternQuotes(reminderTextUtf8(generator->getDateTimeFormat()));
    return fmt::format(fmt::runtime(glueFields(glue)),
                       shortTimeText(date, locale, calendar.timeZone()), reminderTextUtf8(day));
}

}  // namespace

std::string reminderRepeatTitle(ReminderRepeat rule) {
    switch (rule) {
        case ReminderRepeat::daily:
            // Translators: how often a reminder repeats, after the repeat glyph: every day.
            return localized("ReminderRepeat", "Daily");
        case ReminderRepeat::weekdays:
            // Translators: how often a reminder repeats: Monday to Friday.
            return localized("ReminderRepeat", "Weekdays");
        case ReminderRepeat::weekly:
            // Translators: how often a reminder repeats: every week.
            return localized("ReminderRepeat", "Weekly");
        case ReminderRepeat::everyOtherWeek:
            // Translators: how often a reminder repeats: every other week.
            return localized("ReminderRepeat", "Every 2 Weeks");
        case ReminderRepeat::monthly:
            // Translators: how often a reminder repeats: every month, not a price per month.
            return localized("ReminderRepeat", "Monthly");
        case ReminderRepeat::yearly:
            // Translators: how often a reminder repeats: every year, not a price per year.
            return localized("ReminderRepeat", "Yearly");
        case ReminderRepeat::custom:
            // Translators: a reminder repeats on a rule of its own, set in another program.
            return localized("ReminderRepeat", "Repeats");
    }
    return {};
}

std::string reminderTimeText(WallTime date, const ReminderCalendar& calendar,
                             std::string_view locale) {
    return skeletonText(date, "jmm", calendar, locale, ReminderTextPlace::beginningOfSentence);
}

std::string reminderWeekdayText(WallTime date, const ReminderCalendar& calendar,
                                std::string_view locale) {
    return skeletonText(date, "EEEE", calendar, locale, ReminderTextPlace::beginningOfSentence);
}

std::string relativeDayTitle(WallTime date, WallTime now, const ReminderCalendar& calendar,
                             std::string_view locale) {
    const int days = daysBetween(date, now, calendar);
    if (days >= -1 && days <= 1)
        return relativeDayText(date, days, false, calendar, locale,
                               ReminderTextPlace::beginningOfSentence);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, reminderTextLocale(locale)));
    if (!format)
        return {};
    format->adoptTimeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZone())));
    format->setContext(UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    icu::UnicodeString text;
    const auto millis =
        std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch()).count();
    format->format(static_cast<UDate>(millis), text);
    return reminderTextUtf8(text);
}

std::string reminderDueText(const ReminderDue& due, WallTime now, const ReminderCalendar& calendar,
                            std::string_view locale, ReminderTextPlace place) {
    const int days = daysBetween(due.date, now, calendar);
    if (days >= -1 && days <= 1)
        return relativeDayText(due.date, days, due.hasTime, calendar, locale, place);
    std::string skeleton = days >= 2 && days <= 6                               ? "EEEE"
                           : calendar.year(due.date) == calendar.year(now) ? "dMMM"
                                                                           : "dMMMy";
    if (due.hasTime)
        skeleton += "jmm";
    return skeletonText(due.date, skeleton, calendar, locale, place);
}

std::string reminderConfirmation(const ReminderItem& reminder, WallTime now,
                                 const ReminderCalendar& calendar, std::string_view locale) {
    if (!reminder.due)
        return localized("ReminderConfirmation", "Reminder set, with no date.");
    return fmt::format(fmt::runtime(localized("ReminderConfirmation", "Reminder set for {}")),
                       reminderDueText(*reminder.due, now, calendar, locale,
                                       ReminderTextPlace::middleOfSentence));
}

}  // namespace korvane
