#include "dictation/history/history_store.h"

#include <algorithm>

#include "core/program_instance.h"
#include "core/text/text_characters.h"
#include "core/text/text_search.h"
#include "platform/files/paths.h"
#include "settings/app_settings.h"

namespace korvane {

std::optional<Duration> ageLimit(HistoryRetention retention) {
    switch (retention) {
        case HistoryRetention::day:
            return std::chrono::seconds(86'400);
        case HistoryRetention::week:
            return std::chrono::seconds(604'800);
        case HistoryRetention::month:
            return std::chrono::seconds(2'592'000);
        case HistoryRetention::forever:
            return std::nullopt;
    }
    return std::nullopt;
}

HistoryStore& HistoryStore::shared() {
    return ProgramInstance<HistoryStore>::get("HistoryStore::shared()");
}

HistoryStore::HistoryStore(const platform::Paths& paths, Setting<HistoryRetention>& retention,
                           const Clock& clock)
    : paths_(paths),
      retention_(retention),
      clock_(clock),
      file_(platform::appSupportDirectory(paths) / "history.json",
            {.label = "History", .sizeLimit = kFileSizeLimit}) {
    if (auto loaded = file_.load(decodeHistoryJson))
        records.set(std::move(*loaded));
    applyRetention();
    retentionChanges_ =
        retention_.subscribe([this](const HistoryRetention& changed) { applyRetention(changed); });
}

std::vector<TranscriptionRecord> HistoryStore::recordsMatching(std::string_view query) const {
    const std::string trimmedQuery = trimmed(query, CharacterClass::Blanks);
    if (trimmedQuery.empty())
        return records.get();
    // The query is folded once for every record.
    const SearchPattern pattern(trimmedQuery, SearchOptions{.caseInsensitive = true});
    std::vector<TranscriptionRecord> found;
    for (const auto& record : records.get()) {
        if (pattern.find(record.text))
            found.push_back(record);
    }
    return found;
}

void HistoryStore::togglePin(const Uuid& id) {
    auto list = records.get();
    const auto found =
        std::find_if(list.begin(), list.end(),
                     [&](const TranscriptionRecord& record) { return record.id == id; });
    if (found == list.end())
        return;
    found->pinned = found->isPinned() ? std::nullopt : std::optional<bool>(true);
    records.set(std::move(list));
    save();
}

void HistoryStore::remove(const Uuid& id) {
    auto list = records.get();
    std::erase_if(list, [&](const TranscriptionRecord& record) { return record.id == id; });
    records.set(std::move(list));
    save();
}

void HistoryStore::applyRetention(std::optional<HistoryRetention> retention) {
    auto list = records.get();
    if (const auto limit = ageLimit(retention.value_or(retention_.get()))) {
        const WallTime cutOff =
            clock_.now() - std::chrono::duration_cast<WallTime::duration>(*limit);
        std::erase_if(list, [&](const TranscriptionRecord& record) {
            return record.date < cutOff && !record.isPinned();
        });
    }
    // The cap takes the oldest unpinned records first, from the end of the list.
    std::size_t excess = list.size() > kMaxRecords ? list.size() - kMaxRecords : 0;
    for (std::size_t index = list.size(); index > 0 && excess > 0; --index) {
        if (!list[index - 1].isPinned()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index - 1));
            --excess;
        }
    }
    if (list == records.get())
        return;
    records.set(std::move(list));
    save();
}

void HistoryStore::save() {
    platform::createAppSupportDirectory(paths_);
    // A failure is logged by the file; the list in memory stays.
    (void)file_.save(encodeHistoryJson(records.get()));
}

}  // namespace korvane
