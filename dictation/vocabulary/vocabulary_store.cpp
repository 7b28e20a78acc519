#include "dictation/vocabulary/vocabulary_store.h"

#include <algorithm>

#include "core/program_instance.h"
#include "platform/files/paths.h"

namespace korvane {

VocabularyStore& VocabularyStore::shared() {
    return ProgramInstance<VocabularyStore>::get("VocabularyStore::shared()");
}

VocabularyStore::VocabularyStore(const platform::Paths& paths, Scheduler& mainQueue)
    : paths_(paths),
      mainQueue_(mainQueue),
      file_(platform::appSupportDirectory(paths) / "vocabulary.json",
            {.label = "Vocabulary", .sizeLimit = kFileSizeLimit}) {
    if (auto loaded = file_.load(decodeVocabularyJson))
        rules.set(std::move(*loaded));
    // Subscribed after loading, so loading never writes.
    changes_ = rules.subscribe([this](const std::vector<VocabularyRule>&) {
        compiledIsCurrent_ = false;
        scheduleSave();
    });
}

void VocabularyStore::add() {
    auto list = rules.get();
    list.push_back({Uuid::random(), "", ""});
    rules.set(std::move(list));
}

void VocabularyStore::remove(const VocabularyRule& rule) {
    auto list = rules.get();
    std::erase_if(list, [&](const VocabularyRule& entry) { return entry.id == rule.id; });
    rules.set(std::move(list));
}

void VocabularyStore::setPhrase(const Uuid& id, std::string phrase) {
    auto list = rules.get();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const VocabularyRule& rule) { return rule.id == id; });
    if (found == list.end())
        return;
    found->phrase = std::move(phrase);
    rules.set(std::move(list));
}

void VocabularyStore::setReplacement(const Uuid& id, std::string replacement) {
    auto list = rules.get();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const VocabularyRule& rule) { return rule.id == id; });
    if (found == list.end())
        return;
    found->replacement = std::move(replacement);
    rules.set(std::move(list));
}

std::string VocabularyStore::apply(std::string_view text) {
    // Compiled once per change of the list, not once per dictation.
    if (!compiledIsCurrent_) {
        compiled_ = CompiledVocabulary(rules.get());
        compiledIsCurrent_ = true;
    }
    return compiled_.apply(text);
}

void VocabularyStore::flushPendingSave() {
    if (!pendingSave_.active())
        return;
    pendingSave_.reset();
    save(rules.get());
}

void VocabularyStore::scheduleSave() {
    // Replacing the token cancels the save scheduled by the previous change.
    pendingSave_ = mainQueue_.after(kSaveDelay, [this] {
        pendingSave_ = Subscription();
        save(rules.get());
    });
}

void VocabularyStore::save(const std::vector<VocabularyRule>& list) {
    platform::createAppSupportDirectory(paths_);
    // A failure is logged by the file; the next change tries again.
    (void)file_.save(encodeVocabularyJson(list));
}

}  // namespace korvane
