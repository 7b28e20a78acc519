#include "island/tools/texts/duration_text.h"

#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/format/format_locale.h"

namespace korvane {
namespace {

using Unit = TimerDial::Unit;

enum class Rounding { up, nearest, towardZero };

// The seconds as a whole number, by `rounding` (nearest: halves away from zero); negative counts
// as 0, and so does anything without a 64-bit whole value (NaN, infinities, past +-2^63), so that
// no text ever shows a garbage count.
std::int64_t wholeSeconds(double seconds, Rounding rounding) {
    double whole = 0;
    switch (rounding) {
        case Rounding::up:
            whole = std::ceil(seconds);
            break;
        case Rounding::nearest:
            whole = std::round(seconds);
            break;
        case Rounding::towardZero:
            whole = std::trunc(seconds);
            break;
    }
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(whole) || whole < -kLimit || whole >= kLimit)
        return 0;
    return std::max<std::int64_t>(static_cast<std::int64_t>(whole), 0);
}

struct Amount {
    std::int64_t value;
    Unit unit;
};

icu::MeasureUnit* createUnit(Unit unit, UErrorCode& status) {
    switch (unit) {
        case Unit::hours:
            return icu::MeasureUnit::createHour(status);
        case Unit::minutes:
            return icu::MeasureUnit::createMinute(status);
        case Unit::seconds:
            return icu::MeasureUnit::createSecond(status);
    }
    return icu::MeasureUnit::createSecond(status);
}

// The amounts in ICU's measure format of `width`; numeric width writes them as a clock.
// Empty when ICU fails (it falls back to root data for unknown locales, so only on exhaustion).
std::string formatAmounts(const std::vector<Amount>& amounts, UMeasureFormatWidth width,
                          std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(resolvedFormatLocale(locale).c_str());
    const icu::MeasureFormat format(icuLocale, width, status);
    std::vector<icu::Measure> measures;
    measures.reserve(amounts.size());
    for (const Amount& amount : amounts) {
        icu::MeasureUnit* unit = createUnit(amount.unit, status);
        if (U_FAILURE(status))
            return {};
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(amount.value)), unit, status);
    }
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position,
                          status);
    if (U_FAILURE(status))
        return {};
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// The non-zero amounts in order; all zero shows the last (smallest) unit as 0.
std::vector<Amount> withoutZeroUnits(std::vector<Amount> amounts) {
    const Amount smallest = amounts.back();
    std::erase_if(amounts, [](const Amount& amount) { return amount.value == 0; });
    if (amounts.empty())
        amounts.push_back({0, smallest.unit});
    return amounts;
}

std::string fullText(std::int64_t whole, std::string_view locale) {
    return formatAmounts(withoutZeroUnits({{whole / 3600, Unit::hours},
                                           {whole % 3600 / 60, Unit::minutes},
                                           {whole % 60, Unit::seconds}}),
                         UMEASFMT_WIDTH_SHORT, locale);
}

std::string clockText(std::int64_t whole, std::string_view locale) {
    if (whole < 3600)
        return formatAmounts({{whole / 60, Unit::minutes}, {whole % 60, Unit::seconds}},
                             UMEASFMT_WIDTH_NUMERIC, locale);
    return formatAmounts({{whole / 3600, Unit::hours},
                          {whole % 3600 / 60, Unit::minutes},
                          {whole % 60, Unit::seconds}},
                         UMEASFMT_WIDTH_NUMERIC, locale);
}

}  // namespace

std::string shortDurationText(double seconds, std::string_view locale) {
    const std::int64_t whole = wholeSeconds(seconds, Rounding::up);
    if (whole < 60)
        return formatAmounts({{whole, Unit::seconds}}, UMEASFMT_WIDTH_SHORT, locale);
    // Hours and minutes, a part of a minute counting as a whole one.
    const std::int64_t minutes = whole / 60 + (whole % 60 != 0 ? 1 : 0);
    return formatAmounts(
        withoutZeroUnits({{minutes / 60, Unit::hours}, {minutes % 60, Unit::minutes}}),
        UMEASFMT_WIDTH_SHORT, locale);
}

std::string fullDurationText(double seconds, std::string_view locale) {
    return fullText(wholeSeconds(seconds, Rounding::nearest), locale);
}

std::string spelledSecondsText(long long seconds, std::string_view locale) {
    return formatAmounts({{std::max<std::int64_t>(seconds, 0), Unit::seconds}}, UMEASFMT_WIDTH_WIDE,
                         locale);
}

std::string clockDurationText(double seconds, std::string_view locale) {
    return clockText(wholeSeconds(seconds, Rounding::towardZero), locale);
}

std::string narrowDurationText(double seconds, std::string_view locale) {
    const std::int64_t whole = wholeSeconds(seconds, Rounding::up);
    Amount amount{whole, Unit::seconds};
    if (whole >= 60) {
        // Rounded up to whole minutes; from an hour on, the minutes past the hour are dropped.
        // Unsigned, so that adding 59 to the largest count cannot overflow.
        const auto roundedUp = static_cast<std::uint64_t>(whole) + 59;
        if (roundedUp < 3600)
            amount = {static_cast<std::int64_t>(roundedUp / 60), Unit::minutes};
        else
            amount = {static_cast<std::int64_t>(roundedUp / 3600), Unit::hours};
    }
    return formatAmounts({amount}, UMEASFMT_WIDTH_NARROW, locale);
}

std::string adaptiveDurationText(double seconds, std::string_view locale) {
    const std::int64_t whole = wholeSeconds(seconds, Rounding::nearest);
    const bool wholeHours = whole % 3600 == 0;
    const bool wholeMinutesUnderAnHour = whole < 3600 && whole % 60 == 0;
    if (wholeHours || wholeMinutesUnderAnHour)
        return fullText(whole, locale);
    return clockText(whole, locale);
}

std::string durationUnitText(TimerDial::Unit unit, std::string_view locale) {
    const std::string sample = formatAmounts({{2, unit}}, UMEASFMT_WIDTH_SHORT, locale);
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(sample);
    icu::UnicodeString word;
    for (int32_t index = 0; index < text.length();) {
        const UChar32 character = text.char32At(index);
        if (u_charType(character) != U_DECIMAL_DIGIT_NUMBER)
            word.append(character);
        index += U16_LENGTH(character);
    }
    std::string utf8;
    word.toUTF8String(utf8);
    const auto first = utf8.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return utf8.substr(first, utf8.find_last_not_of(" \t") - first + 1);
}

}  // namespace korvane
