#include "app/settings_window/dictation/dictation_page_values.h"

#include <fmt/core.h>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "settings/statistics/stats_store.h"

namespace korvane {
namespace {

DictationPageValue valueOnOff(bool on) {
    return {.kind = DictationPageValue::Kind::onOff, .isOn = on, .text = {}};
}

DictationPageValue valueShown(std::string value) {
    return {.kind = DictationPageValue::Kind::text, .isOn = false, .text = std::move(value)};
}

DictationPageValue valueAttention(std::string text) {
    return {.kind = DictationPageValue::Kind::attention, .isOn = false, .text = std::move(text)};
}

// Spaces and tabs only, as a rule's two sides are judged (a line break counts as text).
bool ruleSideBlank(const std::string& side) {
    return side.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

DictationPageValue speechModelValue(const std::string& modelName, const ModelDownloadState& state) {
    switch (state.kind) {
        case ModelDownloadState::Kind::downloaded:
            return valueShown(modelName);
        case ModelDownloadState::Kind::downloading:
            return valueShown(localized("DictationSettingsView", "Downloading\u2026"));
        case ModelDownloadState::Kind::notDownloaded:
        case ModelDownloadState::Kind::failed:
            break;
    }
    return valueAttention(localized("DictationSettingsView", "Not Downloaded"));
}

DictationPageValue vocabularyValue(const std::vector<VocabularyRule>& rules) {
    long long complete = 0;
    for (const VocabularyRule& rule : rules)
        complete += !ruleSideBlank(rule.phrase) && !ruleSideBlank(rule.replacement);
    return valueShown(
        pluralText(localized("DictationSettingsView",
                             "{count, plural, one {# replacement} other {# replacements}}"),
                   complete));
}

DictationPageValue cleanupValue(bool enabled, bool engineReady) {
    if (!enabled)
        return valueOnOff(false);
    return engineReady ? valueOnOff(true)
                       : valueAttention(localized("DictationSettingsView", "Not Set Up"));
}

DictationPageValue translationValue(bool hasShortcut, bool engineReady,
                                    const std::string& targetLanguageName) {
    if (!hasShortcut)
        return valueOnOff(false);
    return engineReady ? valueShown(targetLanguageName)
                       : valueAttention(localized("DictationSettingsView", "Not Set Up"));
}

DictationPageValue historyValue(bool enabled, std::size_t records) {
    if (!enabled)
        return valueOnOff(false);
    // How many transcriptions are kept; the statistics' "{} saved" is time.
    return valueShown(pluralText(
        localized("DictationSettingsView", "{count, plural, one {# saved} other {# saved}}"),
        static_cast<std::int64_t>(records)));
}

DictationPageValue statisticsValue(std::int64_t sessions, std::int64_t words, double seconds) {
    if (sessions < 1)
        return {};
    return valueShown(fmt::format(fmt::runtime(localized("DictationSettingsView", "{} saved")),
                                  statsDurationText(timeSavedSeconds(words, seconds))));
}

}  // namespace korvane
