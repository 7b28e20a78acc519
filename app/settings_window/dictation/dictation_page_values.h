#pragma once

// The short live values the dictation pane shows beside its page rows, so that the pane reads as a
// summary of the whole dictation set-up: the speech model's name (or that it is downloading or
// missing), how many replacements the vocabulary holds, whether clean-up and translation are on
// and their engines set up, how many dictations the history keeps, and the time dictation saved.
// Plain values from plain inputs; pure, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dictation/model_download_state.h"
#include "dictation/vocabulary/vocabulary_rule.h"

namespace korvane {

// What a page row shows on its right: nothing, "On"/"Off", a text, or a warning with its text.
struct DictationPageValue {
    enum class Kind { none, onOff, text, attention };
    Kind kind = Kind::none;
    bool isOn = false;
    std::string text;  // in the interface language, or a name shown as written

    bool operator==(const DictationPageValue&) const = default;
};

// The selected model's name once downloaded; "Downloading…" at any progress; else "Not
// Downloaded" as a warning, a failed download included.
DictationPageValue speechModelValue(const std::string& modelName, const ModelDownloadState& state);
// Counts the rules whose phrase and replacement both hold more than spaces and tabs.
DictationPageValue vocabularyValue(const std::vector<VocabularyRule>& rules);
// Off; on with a ready engine; on but "Not Set Up".
DictationPageValue cleanupValue(bool enabled, bool engineReady);
// Off without a translation shortcut; the target language's name with a ready engine; else "Not
// set up".
DictationPageValue translationValue(bool hasShortcut, bool engineReady,
                                    const std::string& targetLanguageName);
DictationPageValue historyValue(bool enabled, std::size_t records);
// Nothing before the first session; else the time saved against typing, "%@ saved".
DictationPageValue statisticsValue(std::int64_t sessions, std::int64_t words, double seconds);

}  // namespace korvane
