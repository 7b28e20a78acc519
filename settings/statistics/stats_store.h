#pragma once

// StatsStore: how much the user dictates, one record per local calendar day on which a dictation
// was recorded (words, dictations, recording seconds; never any text), for the statistics views
// and the weekly report. The dictation coordinator records every finished dictation with
// recordSession(). The list is kept in "stats.json" in the program's data folder, read once when
// the store is made and rewritten whole, atomically, after every recorded dictation.
//
// The file follows the store rules of core/files/store_file.h: a missing file gives no days; a file that
// is no regular file, is too large or does not decode whole (every record needs "day", "words",
// "sessions" and "seconds"; a day is a UTC timestamp with whole seconds) also gives no days and is
// renamed aside before the next write replaces it. A failed write is logged and the list in
// memory stays, to be written with the next dictation.
//
// Main thread only; reads and writes are synchronous (the file is a few kilobytes).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/result.h"
#include "core/files/store_file.h"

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
    // word changes and writes nothing.
    void recordSession(std::int64_t words, double duration);
    void save();

    const std::filesystem::path& fileURL() const { return file_.path(); }

    // The start of the local calendar day that holds `time`, in the current time zone.
    static WallTime startOfDay(WallTime time);

private:
    const platform::Paths& paths_;
    const Clock& clock_;
    StoreFile file_;
};

}  // namespace korvane
