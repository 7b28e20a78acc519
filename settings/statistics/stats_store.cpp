#include "settings/statistics/stats_store.h"

#include <unicode/calendar.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "core/time/iso8601.h"
#include "platform/files/paths.h"

namespace korvane {

namespace {

const Logger& statsLog() {
    static const Logger logger("app.korvane", "Stats");
    return logger;
}

UDate statsUDate(WallTime time) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

WallTime statsWallTime(UDate date) {
    return WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::duration<double, std::milli>(date)));
}

// The current calendar at local midnight of the day holding `time`; null when ICU has none.
std::unique_ptr<icu::Calendar> calendarAtStartOfDay(WallTime time) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status))
        return nullptr;
    calendar->setTime(statsUDate(time), status);
    for (auto field : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND})
        calendar->set(field, 0);
    (void)calendar->getTime(status);
    return U_FAILURE(status) ? nullptr : std::move(calendar);
}

}  // namespace

double timeSavedSeconds(std::int64_t words, double seconds) {
    const double typing =
        static_cast<double>(words) / static_cast<double>(typingWordsPerMinute) * 60.0;
    return std::max(typing - seconds, 0.0);
}

std::string statsDurationText(double seconds) {
    using namespace icu::number;
    if (!std::isfinite(seconds))
        seconds = 0;
    UErrorCode status = U_ZERO_ERROR;
    LocalizedNumberFormatter format = NumberFormatter::withLocale(icu::Locale::getDefault())
                                          .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                                          .precision(Precision::integer())
                                          .roundingMode(UNUM_ROUND_FLOOR);
    double value = seconds;
    if (seconds < 60) {
        format = format.unit(icu::MeasureUnit::getSecond());
    } else if (seconds < 3600) {
        format = format.unit(icu::MeasureUnit::getMinute());
        value = seconds / 60;
    } else {
        format = format.unit(icu::MeasureUnit::getHour())
                     .precision(Precision::fixedFraction(1))
                     .roundingMode(UNUM_ROUND_HALFEVEN);
        value = seconds / 3600;
    }
    std::string text;
    format.formatDouble(value, status).toString(status).toUTF8String(text);
    return U_FAILURE(status) ? std::string() : text;
}

std::string encodeStatsJson(const std::vector<DailyUsage>& days) {
    nlohmann::json array = nlohmann::json::array();
    for (const DailyUsage& usage : days) {
        array.push_back({{"day", formatIso8601(usage.day)},
                         {"words", usage.words},
                         {"sessions", usage.sessions},
                         {"seconds", usage.seconds}});
    }
    return dumpJson(array);
}

Result<std::vector<DailyUsage>> decodeStatsJson(std::string_view text) {
    auto json = parseJson(text);
    if (!json)
        return fail(json.error());
    if (!json->is_array())
        return fail("invalid-stats", "The usage statistics are not a list.");
    std::vector<DailyUsage> days;
    days.reserve(json->size());
    for (const auto& object : *json) {
        const auto dayText = jsonGet<std::string>(object, "day");
        const auto day = dayText ? parseIso8601(*dayText) : std::nullopt;
        const auto words = jsonGet<std::int64_t>(object, "words");
        const auto sessions = jsonGet<std::int64_t>(object, "sessions");
        const auto seconds = jsonGet<double>(object, "seconds");
        // Days are written in one form only: UTC with whole seconds.
        if (!day || formatIso8601(*day) != *dayText || !words || !sessions || !seconds)
            return fail("invalid-stats", "A day of the usage statistics is incomplete.");
        days.push_back({*day, *words, *sessions, *seconds});
    }
    return days;
}

StatsStore& StatsStore::shared() {
    return ProgramInstance<StatsStore>::get("StatsStore::shared()");
}

StatsStore::StatsStore(const platform::Paths& paths, const Clock& clock)
    : paths_(paths),
      clock_(clock),
      file_(platform::appSupportDirectory(paths) / "stats.json",
            {.label = "Usage statistics", .sizeLimit = kFileSizeLimit}) {
    if (auto loaded = file_.load(decodeStatsJson))
        days.set(std::move(*loaded));
}

void StatsStore::recordSession(std::int64_t words, double duration) {
    if (words < 1)
        return;
    // JSON has no NaN or infinity: such a day would make the whole file unreadable.
    if (!std::isfinite(duration) || duration < 0)
        duration = 0;
    const WallTime today = startOfDay(clock_.now());
    std::vector<DailyUsage> list = days.get();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const DailyUsage& usage) { return usage.day == today; });
    if (found != list.end()) {
        found->words += words;
        found->sessions += 1;
        found->seconds += duration;
    } else {
        list.push_back({today, words, 1, duration});
        std::stable_sort(list.begin(), list.end(),
                         [](const DailyUsage& a, const DailyUsage& b) { return a.day < b.day; });
        if (list.size() > kMaxDays)
            list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kMaxDays));
    }
    days.set(std::move(list));
    save();
}

void StatsStore::save() {
    platform::createAppSupportDirectory(paths_);
    if (auto saved = file_.save(encodeStatsJson(days.get())); !saved)
        statsLog().error("Usage statistics not saved: {}", privateValue(saved.error().message));
}

std::int64_t StatsStore::totalWords() const {
    std::int64_t sum = 0;
    for (const DailyUsage& usage : days.get())
        sum += usage.words;
    return sum;
}

std::int64_t StatsStore::totalSessions() const {
    std::int64_t sum = 0;
    for (const DailyUsage& usage : days.get())
        sum += usage.sessions;
    return sum;
}

double StatsStore::totalSeconds() const {
    double sum = 0;
    for (const DailyUsage& usage : days.get())
        sum += usage.seconds;
    return sum;
}

std::vector<DailyUsage> StatsStore::recentDays(int count) const {
    std::vector<DailyUsage> recent;
    const auto calendar = calendarAtStartOfDay(clock_.now());
    if (!calendar)
        return recent;
    UErrorCode todayStatus = U_ZERO_ERROR;
    const UDate today = calendar->getTime(todayStatus);
    for (int back = count - 1; back >= 0; --back) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(today, status);
        calendar->add(UCAL_DATE, -back, status);
        const UDate date = calendar->getTime(status);
        if (U_FAILURE(status))
            continue;
        const WallTime day = statsWallTime(date);
        const auto& kept = days.get();
        const auto found = std::find_if(
            kept.begin(), kept.end(), [day](const DailyUsage& usage) { return usage.day == day; });
        recent.push_back(found != kept.end() ? *found : DailyUsage{.day = day});
    }
    return recent;
}

WeekUsage StatsStore::week(WallTime time) const {
    const auto [start, end] = weekOf(time);
    WeekUsage week{.start = start, .end = end};
    for (const DailyUsage& usage : days.get()) {
        const bool inside =
            start == end ? usage.day == start : usage.day >= start && usage.day < end;
        if (inside) {
            week.words += usage.words;
            week.sessions += usage.sessions;
            week.seconds += usage.seconds;
        }
    }
    return week;
}

std::pair<WallTime, WallTime> StatsStore::weekOf(WallTime time) {
    const auto calendar = calendarAtStartOfDay(time);
    if (!calendar)
        return {time, time};
    UErrorCode status = U_ZERO_ERROR;
    const int weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    const int daysIntoWeek = (weekday - calendar->getFirstDayOfWeek(status) + 7) % 7;
    calendar->add(UCAL_DATE, -daysIntoWeek, status);
    const UDate start = calendar->getTime(status);
    calendar->add(UCAL_WEEK_OF_YEAR, 1, status);
    const UDate end = calendar->getTime(status);
    if (U_FAILURE(status))
        return {time, time};
    return {statsWallTime(start), statsWallTime(end)};
}

WallTime StatsStore::startOfDay(WallTime time) {
    const auto calendar = calendarAtStartOfDay(time);
    if (!calendar)
        return time;
    UErrorCode status = U_ZERO_ERROR;
    const UDate start = calendar->getTime(status);
    return U_FAILURE(status) ? time : statsWallTime(start);
}

}  // namespace korvane
