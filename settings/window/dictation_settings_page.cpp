#include "settings/window/dictation_settings_page.h"

#include <array>

#include "core/localized.h"

namespace korvane {
namespace {

constexpr std::array kSpeechModelTerms{
    localizable("SettingsWindow", "Speech Model"),
    localizable("SettingsWindow", "Speech Recognition Model"),
    localizable("SettingsWindow", "Keep Model Ready"),
    localizable("SettingsWindow", "Download"),
    localizable("SettingsWindow", "Reinstall"),
    localizable("SettingsWindow", "Storage"),
    localizable("SettingsWindow", "Languages"),
    localizable("SettingsWindow", "Speech"),
    localizable("SettingsWindow", "Advanced"),
    localizable("SettingsWindow", "Performance"),
};
constexpr std::array kRecordingTerms{
    localizable("SettingsWindow", "Recording"),
    localizable("SettingsWindow", "Stop on Silence"),
    localizable("SettingsWindow", "Sensitivity"),
    localizable("SettingsWindow", "Stop After"),
    localizable("SettingsWindow", "Fine-tune"),
    localizable("SettingsWindow", "Min Speech Duration"),
    localizable("SettingsWindow", "Esc While Recording"),
    localizable("SettingsWindow", "Sound"),
    localizable("SettingsWindow", "Play Sound Effect"),
    localizable("SettingsWindow", "Type Text Instead of Pasting"),
    localizable("SettingsWindow", "Keep Dictated Text on the Clipboard"),
    localizable("SettingsWindow", "Voice Threshold"),
    localizable("SettingsWindow", "Silence Timeout"),
    localizable("SettingsWindow", "Stop with ESC Key"),
    localizable("SettingsWindow", "ESC"),
    localizable("SettingsWindow", "Process Audio After ESC"),
    localizable("SettingsWindow", "Direct Input"),
    localizable("SettingsWindow", "Save Text to Clipboard"),
};
constexpr std::array kVocabularyTerms{
    localizable("SettingsWindow", "Vocabulary"),   localizable("SettingsWindow", "Replacements"),
    localizable("SettingsWindow", "Dictionary"),   localizable("SettingsWindow", "Voice Commands"),
    localizable("SettingsWindow", "New Line"),     localizable("SettingsWindow", "New Paragraph"),
    localizable("SettingsWindow", "Scratch That"), localizable("SettingsWindow", "Spoken Phrase"),
};
constexpr std::array kCleanupTerms{
    localizable("SettingsWindow", "Cleanup"),
    localizable("SettingsWindow", "Polish Transcriptions"),
    localizable("SettingsWindow", "AI Cleanup"),
    localizable("SettingsWindow", "Clean"),
    localizable("SettingsWindow", "Fillers"),
    localizable("SettingsWindow", "Punctuation"),
    localizable("SettingsWindow", "Engine"),
    localizable("SettingsWindow", "Cleanup Engine"),
    localizable("SettingsWindow", "Keep Cleanup Model Ready"),
};
constexpr std::array kTranslationTerms{
    localizable("SettingsWindow", "Translation"),
    localizable("SettingsWindow", "Translate Dictation"),
    localizable("SettingsWindow", "Translate Dictation Into"),
    localizable("SettingsWindow", "Translate"),
    localizable("SettingsWindow", "Translation Shortcut"),
    localizable("SettingsWindow", "Target Language"),
    localizable("SettingsWindow", "Language"),
    localizable("SettingsWindow", "Engine"),
    localizable("SettingsWindow", "Translation Engine"),
    localizable("SettingsWindow", "Model"),
    localizable("SettingsWindow", "Translate to"),
};
constexpr std::array kHistoryTerms{
    localizable("SettingsWindow", "History"),
    localizable("SettingsWindow", "Save Transcription History"),
    localizable("SettingsWindow", "Keep Transcriptions For"),
    localizable("SettingsWindow", "Retention"),
    localizable("SettingsWindow", "Pinned"),
    localizable("SettingsWindow", "Search transcriptions"),
    localizable("SettingsWindow", "Transcriptions"),
    localizable("SettingsWindow", "Dictations"),
    localizable("SettingsWindow", "Export"),
    localizable("SettingsWindow", "Clear All"),
};
constexpr std::array kStatisticsTerms{
    localizable("SettingsWindow", "Statistics"),
    localizable("SettingsWindow", "Time Saved"),
    localizable("SettingsWindow", "Words Dictated"),
    localizable("SettingsWindow", "Dictation Time"),
    localizable("SettingsWindow", "Sessions"),
    localizable("SettingsWindow", "Usage"),
    localizable("SettingsWindow", "Weekly Report"),
    localizable("SettingsWindow", "Notify Me Each Week"),
    localizable("SettingsWindow", "Reset Statistics"),
};

}  // namespace

const char* dictationSettingsPageTitle(DictationSettingsPage page) {
    // Each page's title is its first search term.
    return dictationSettingsPageFixedTerms(page).front();
}

const char* dictationSettingsPageSymbol(DictationSettingsPage page) {
    switch (page) {
        case DictationSettingsPage::speechModel:
            return "brain.fill";
        case DictationSettingsPage::recording:
            return "record.circle.fill";
        case DictationSettingsPage::vocabulary:
            return "character.book.closed.fill";
        case DictationSettingsPage::cleanup:
            return "wand.and.sparkles";
        case DictationSettingsPage::translation:
            return "globe";
        case DictationSettingsPage::history:
            return "clock.fill";
        case DictationSettingsPage::statistics:
            return "chart.bar.fill";
    }
    return "";
}

SettingsTint dictationSettingsPageTint(DictationSettingsPage page) {
    switch (page) {
        case DictationSettingsPage::speechModel:
            return SettingsTint::purple;
        case DictationSettingsPage::recording:
            return SettingsTint::red;
        case DictationSettingsPage::vocabulary:
            return SettingsTint::orange;
        case DictationSettingsPage::cleanup:
            return SettingsTint::pink;
        case DictationSettingsPage::translation:
            return SettingsTint::indigo;
        case DictationSettingsPage::history:
            return SettingsTint::teal;
        case DictationSettingsPage::statistics:
            return SettingsTint::green;
    }
    return SettingsTint::gray;
}

std::span<const char* const> dictationSettingsPageFixedTerms(DictationSettingsPage page) {
    switch (page) {
        case DictationSettingsPage::speechModel:
            return kSpeechModelTerms;
        case DictationSettingsPage::recording:
            return kRecordingTerms;
        case DictationSettingsPage::vocabulary:
            return kVocabularyTerms;
        case DictationSettingsPage::cleanup:
            return kCleanupTerms;
        case DictationSettingsPage::translation:
            return kTranslationTerms;
        case DictationSettingsPage::history:
            return kHistoryTerms;
        case DictationSettingsPage::statistics:
            return kStatisticsTerms;
    }
    return kSpeechModelTerms;
}

std::vector<std::string> dictationSettingsPageSearchTerms(
    DictationSettingsPage page, std::span<const SpeechModelTerms> models) {
    const auto fixed = dictationSettingsPageFixedTerms(page);
    std::vector<std::string> terms(fixed.begin(), fixed.end());
    if (page == DictationSettingsPage::speechModel) {
        for (const SpeechModelTerms& model : models) {
            terms.push_back(model.name);
            terms.push_back(model.vendor);
        }
    }
    return terms;
}

}  // namespace korvane
