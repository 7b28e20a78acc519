#pragma once

// StatsStore: how much the user dictates, one record per local calendar day on which a dictation
// was recorded (words, dictations, recording seconds; never any text), for the statistics views
// and the weekly report. The dictation coordinator records every finished dictation with
// recordSession(). The list is kept in "stats.json" in the program's data folder, read once when
// the store is made and rewritten whole, atomically, after every recorded dictation.
//
// The file follows the store rules of core/files/store_file.h: a missing file gives no days; a file
// that is no regular file, is too large or does not decode whole (every record needs "day",
// "words", "sessions" and "seconds"; a day is a UTC timestamp with whole seconds) also gives no
// days and is renamed aside before the next write replaces it. A failed write is logged and the
// list in memory stays, to be written with the next dictation.
//
// Main thread only; reads and writes are synchronous (the file is a few kilobytes).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/store_file.h"
#include "core/observable.h"
#include "core/result.h"
#include "core/time/clock.h"

namespace korvane::platform {
class Paths;
}

namespace korvane {

// The usage of one day.
struct DailyUsage {
    // The start of the local calendar day, as the time zone then in use gave it.
    WallTime day;
    std::int64_t words = 0;
    std::int64_t sessions = 0;
    double seconds = 0;

    bool operator==(const DailyUsage&) const = default;
};

// The usage of one calendar week, summed when asked for.
struct WeekUsage {
    // The week's first day at 00:00, and where the next week starts.
    WallTime start;
    WallTime end;
    std::int64_t words = 0;
    std::int64_t sessions = 0;
    double seconds = 0;

    bool operator==(const WeekUsage&) const = default;
};

// The typing speed against which dictation saves time.
inline constexpr int typingWordsPerMinute = 40;

// Typing `words` at typingWordsPerMinute less the `seconds` spent dictating them; never below 0.
double timeSavedSeconds(std::int64_t words, double seconds);

// A duration as the statistics show it, in the interface language with short unit names: whole
// seconds under a minute, whole minutes under an hour, else hours with one decimal ("59 sec",
// "1 min", "1.5 hr").
std::string statsDurationText(double seconds);

std::string encodeStatsJson(const std::vector<DailyUsage>& days);
Result<std::vector<DailyUsage>> decodeStatsJson(std::string_view text);

class StatsStore {
public:
    // The most days kept once a new day is added.
    static constexpr std::size_t kMaxDays = 365;
    // 365 records take about 30 KiB.
    static constexpr std::size_t kFileSizeLimit = 4 * kMebibyte;

    // The program's store over its data folder and the main queue's clock, as its composition root
    // built it; read before that, the program stops with a line naming this accessor.
    static StatsStore& shared();

    // Reads "stats.json" from the data folder of `paths`. Both outlive the store.
    StatsStore(const platform::Paths& paths, const Clock& clock);
    StatsStore(const StatsStore&) = delete;
    StatsStore& operator=(const StatsStore&) = delete;

    // Oldest first once a day has been added; as read from the file until then.
    Observable<std::vector<DailyUsage>> days;

    // Adds one dictation of `words` words and `duration` seconds to today's record, making it
    // when there is none (then the oldest days beyond kMaxDays go), and saves. Fewer than one
    // word changes and writes nothing. A duration that is negative or not finite counts as 0
    // seconds (its words still count), so the file never holds a value JSON cannot write.
    void recordSession(std::int64_t words, double duration);
    void save();

    std::int64_t totalWords() const;
    std::int64_t totalSessions() const;
    double totalSeconds() const;
    // The `count` calendar days ending today, oldest first, each the kept record of that day or
    // an empty one.
    std::vector<DailyUsage> recentDays(int count) const;
    // The sums of the calendar week holding `time` (its first day as the locale has it); a day
    // at the start of the next week belongs to that week.
    WeekUsage week(WallTime time) const;

    const std::filesystem::path& fileURL() const { return file_.path(); }
    // Now, on the clock the store counts days by.
    WallTime now() const { return clock_.now(); }

    // The start of the local calendar day that holds `time`, in the current time zone.
    static WallTime startOfDay(WallTime time);
    // The start of the local calendar week that holds `time` and the start of the next one; a
    // zero-length week at `time` when the calendar cannot tell.
    static std::pair<WallTime, WallTime> weekOf(WallTime time);

private:
    const platform::Paths& paths_;
    const Clock& clock_;
    StoreFile file_;
};

}  // namespace korvane
