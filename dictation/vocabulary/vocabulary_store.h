#pragma once

// VocabularyStore: the user's replacement rules for the whole program, kept in "vocabulary.json"
// in the program's data folder, and applied to finished transcripts. Nothing is sent anywhere.
//
// `rules` is the published list; the settings page edits it in place (a whole rule, or one field
// of one rule) and every change is saved 400 ms after the last one of a burst, so typing in a
// field writes once when the user pauses. Loading never writes: the file is first created by the
// first save. A save still waiting when the program quits is written by flushPendingSave(), which
// the quit sequence calls, so a last edit is not lost.
//
// The file follows the store rules of core/files/store_file.h. A missing file gives an empty list. A
// file that is no regular file, is larger than kFileSizeLimit or does not decode as a whole also
// gives an empty list; it is renamed aside (kept beside it, with a dated suffix) before the first
// save replaces it. Write failures are logged; the list in memory stays and the next change tries
// again.
//
// Main thread only: the store, its debounced save (on the main queue) and apply().

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "core/files/store_file.h"
#include "core/uuid.h"
#include "dictation/vocabulary/vocabulary_rule.h"
#include "dictation/vocabulary/vocabulary_rules.h"

namespace korvane::platform {
class Paths;
}

namespace korvane {

class VocabularyStore {
public:
    static constexpr Duration kSaveDelay = std::chrono::milliseconds(400);
    // The largest file read, far above any real list of rules (a few kilobytes).
    static constexpr std::size_t kFileSizeLimit = 16 * kMebibyte;

    // The program's store over its data folder and the main queue, as its composition root built
    // it; read before that, the program stops with a line naming this accessor.
    static VocabularyStore& shared();

    // Loads "vocabulary.json" from the data folder of `paths`; both must outlive the store.
    VocabularyStore(const platform::Paths& paths, Scheduler& mainQueue);
    VocabularyStore(const VocabularyStore&) = delete;
    VocabularyStore& operator=(const VocabularyStore&) = delete;

    // The rules in list order. Set it to change them; every change is saved after kSaveDelay.
    Observable<std::vector<VocabularyRule>> rules;

    // Appends a rule with a new random id and empty phrase and replacement.
    void add();
    // Removes every rule with `rule`'s id; the others keep their order.
    void remove(const VocabularyRule& rule);
    // Changes one field of the rule with this id; nothing when no rule has it.
    void setPhrase(const Uuid& id, std::string phrase);
    void setReplacement(const Uuid& id, std::string replacement);

    // `text` with every active rule applied (see CompiledVocabulary).
    std::string apply(std::string_view text);

    // Writes a change still waiting for its delayed save now; nothing when none waits.
    void flushPendingSave();
    bool savePending() const { return pendingSave_.active(); }

    const std::filesystem::path& fileURL() const { return file_.path(); }

private:
    void scheduleSave();
    void save(const std::vector<VocabularyRule>& list);

    const platform::Paths& paths_;
    Scheduler& mainQueue_;
    StoreFile file_;
    CompiledVocabulary compiled_;
    bool compiledIsCurrent_ = false;
    Subscription changes_;
    Subscription pendingSave_;
};

}  // namespace korvane
