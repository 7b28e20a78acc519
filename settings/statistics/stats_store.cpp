#include "settings/statistics/stats_store.h"

#include <unicode/calendar.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/time/iso8601.h"
#include "core/json/json.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "platform/files/paths.h"

namespace korvane {

namespace {

const Logger& statsLog() {
    static const Logger logger("app.korvane", "Stats");
    return logger;
}

}  // namespace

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

WallTime StatsStore::startOfDay(WallTime time) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status))
        return time;
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    calendar->setTime(static_cast<UDate>(milliseconds), status);
    for (auto field : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND})
        calendar->set(field, 0);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status))
        return time;
    return WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::duration<double, std::milli>(start)));
}

}  // namespace korvane
