#pragma once

// HistoryStore: the dictation history for the whole program, newest first, kept in
// "history.json" in the program's data folder and rewritten whole after every change. Nothing is
// sent anywhere. The coordinator adds a record after each dictation (insert at the front of
// `records`, then applyRetention(), then save()) while the setting historyEnabled is on; the
// history page searches, pins, deletes and clears it.
//
// Retention: records older than the setting historyRetention allows are removed, pinned ones
// never; then the list is capped at 500 by removing the oldest unpinned records (pinned records
// stay, so the list may hold more). It runs at start, after each added dictation and when the
// setting changes.
//
// The file follows the store rules of core/files/store_file.h. A missing file gives an empty history.
// A file that is no regular file, is larger than kFileSizeLimit or does not decode as a whole also
// gives an empty history; it is renamed aside (kept beside it, with a dated suffix) before the
// first write replaces it. Write failures are logged and the list in memory stays.
//
// Main thread only; writes are synchronous.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/files/store_file.h"
#include "core/uuid.h"
#include "dictation/history/transcription_record.h"
#include "settings/storage/setting.h"
#include "settings/tools/history_retention.h"

namespace korvane::platform {
class Paths;
}

namespace korvane {

// The age limit of a retention; none for forever.
std::optional<Duration> ageLimit(HistoryRetention retention);

class HistoryStore {
public:
    static constexpr std::size_t kMaxRecords = 500;
    // The largest file read: 500 records of long dictations, with pinned ones beyond the cap,
    // stay far below it.
    static constexpr std::size_t kFileSizeLimit = 64 * kMebibyte;

    // The program's store over its data folder, the shared settings and the main queue's clock,
    // as its composition root built it; read before that, the program stops with a line naming
    // this accessor.
    static HistoryStore& shared();

    // Loads "history.json" from the data folder of `paths`, applies the retention and follows
    // the setting. All three outlive the store.
    HistoryStore(const platform::Paths& paths, Setting<HistoryRetention>& retention,
                 const Clock& clock);
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Newest first. Callers that change it directly call save() afterwards.
    Observable<std::vector<TranscriptionRecord>> records;

    // The records whose text contains `query` (trimmed of spaces and tabs) without regard to
    // case, in list order; every record for an empty query. The raw text is not searched.
    std::vector<TranscriptionRecord> recordsMatching(std::string_view query) const;
    // Pins the first record with this id, or unpins it (pinned becomes absent); then saves. An
    // unknown id changes and writes nothing.
    void togglePin(const Uuid& id);
    // Removes every record with this id, then saves.
    void remove(const Uuid& id);
    // Applies the age limit of `retention` (the setting's when none) and the cap; publishes and
    // saves only when that changed the list.
    void applyRetention(std::optional<HistoryRetention> retention = std::nullopt);
    void save();

    const std::filesystem::path& fileURL() const { return file_.path(); }

private:
    const platform::Paths& paths_;
    Setting<HistoryRetention>& retention_;
    const Clock& clock_;
    StoreFile file_;
    Subscription retentionChanges_;
};

}  // namespace korvane
