#include "dictation/quick_control_page.h"

#include <algorithm>

#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

bool quickDownloaded(const std::map<std::string, ModelDownloadState>& states,
                     const std::string& id) {
    const auto state = states.find(id);
    return state != states.end() && state->second.kind == ModelDownloadState::Kind::downloaded;
}

bool quickEngineReady(const QuickControlReadings& readings, const std::string& engineID) {
    return readings.engineReady && readings.engineReady(engineID);
}

std::vector<std::string> quickCodesOf(const std::vector<TranslationLanguage>& languages) {
    std::vector<std::string> codes;
    codes.reserve(languages.size());
    for (const TranslationLanguage& language : languages)
        codes.push_back(language.code);
    return codes;
}

}  // namespace

std::string quickLanguageLabel(std::string_view code) {
    const std::string_view subtag = code.substr(0, code.find_first_of("-_"));
    if (subtag.empty())
        return "?";
    // Upper-casing whole characters never leaves half of one behind.
    return upperCased(subtag);
}

QuickControlContext makeQuickControlContext(const AppSettings& settings,
                                            const QuickControlReadings& readings) {
    const ASRModel model = ASRModel::model(settings.selectedModelID.get());
    QuickControlContext context;
    context.translateEnabled = settings.translateShortcut.get().has_value();
    context.cleanupEnabled = settings.cleanupEnabled.get();
    context.correctSelectionEnabled = settings.correctSelectionEnabled.get();
    context.editSelectionEnabled = settings.editSelectionEnabled.get();
    context.translateSelectionEnabled = settings.translateSelectionEnabled.get();
    context.cleanupReady = quickEngineReady(readings, settings.cleanupEngineID.get());
    context.translationReady = quickEngineReady(readings, settings.translationEngineID.get());
    context.speechModelReady = quickDownloaded(readings.speechStates, model.id);
    context.usesRemoteCleanup =
        !PolishEngineChoice::fromID(settings.cleanupEngineID.get()).isBuiltin();
    context.usesRemoteTranslation =
        !PolishEngineChoice::fromID(settings.translationEngineID.get()).isBuiltin();
    context.supportsSpokenLanguage = model.engine == ModelEngine::parakeetUltra;
    const std::string& spoken = settings.dictationLanguage.get();
    context.spokenLanguage = !context.supportsSpokenLanguage || spoken == "auto"
                                 ? localized("QuickControl", "Auto")
                                 : quickLanguageLabel(spoken);
    context.translationTarget = quickLanguageLabel(settings.translationTargetLanguage.get());
    context.selectionTranslationTarget =
        quickLanguageLabel(settings.selectionTranslationTargetLanguage.get());
    return context;
}

std::optional<Shortcut> quickControlShortcut(const AppSettings& settings, QuickControl control) {
    switch (control) {
        case QuickControl::dictate:
            return settings.shortcut.get();
        case QuickControl::translateDictation:
            return settings.translateShortcut.get();
        case QuickControl::cleanup:
            return std::nullopt;
        case QuickControl::correctSelection:
            return settings.correctSelectionShortcut.get();
        case QuickControl::editSelection:
            return settings.editSelectionShortcut.get();
        case QuickControl::translateSelection:
            break;
    }
    return settings.translateSelectionShortcut.get();
}

std::string quickTileHelp(QuickControl control, const std::optional<std::string>& reason,
                          const std::optional<Shortcut>& shortcut) {
    const std::string title = quickControlTitle(control);
    if (reason)
        return title + " \u2014 " + *reason;
    if (shortcut)
        return title + " \u00B7 " + shortcut->text();
    return title;
}

bool quickTilePressable(QuickControl control, const QuickControlState& state) {
    if (control != QuickControl::dictate)
        return true;
    return !state.isAvailable || (!state.chip.empty() && state.chip.front().picker.has_value());
}

QuickTilePress pressQuickTile(AppSettings& settings, QuickControl control,
                              const QuickControlState& state) {
    if (!state.isAvailable) {
        DictationSettingsPage page = DictationSettingsPage::cleanup;
        if (control == QuickControl::dictate)
            page = DictationSettingsPage::speechModel;
        else if (control == QuickControl::translateDictation ||
                 control == QuickControl::translateSelection)
            page = DictationSettingsPage::translation;
        return {SettingsDestination{SettingsPane::dictation, page}, std::nullopt};
    }
    switch (control) {
        case QuickControl::dictate:
            if (!state.chip.empty() && state.chip.front().picker)
                return {std::nullopt, state.chip.front().picker};
            return {};
        case QuickControl::translateDictation:
            if (settings.translateShortcut.get())
                settings.translateShortcut.set(std::nullopt);
            else
                settings.translateShortcut.set(
                    settings.lastTranslateShortcut.get().value_or(DefaultShortcuts::translate()));
            return {};
        case QuickControl::cleanup:
            settings.cleanupEnabled.set(!settings.cleanupEnabled.get());
            return {};
        case QuickControl::correctSelection:
            settings.correctSelectionEnabled.set(!settings.correctSelectionEnabled.get());
            return {};
        case QuickControl::editSelection:
            settings.editSelectionEnabled.set(!settings.editSelectionEnabled.get());
            return {};
        case QuickControl::translateSelection:
            settings.translateSelectionEnabled.set(!settings.translateSelectionEnabled.get());
            return {};
    }
    return {};
}

std::vector<QuickChoice> quickChoices(const AppSettings& settings, QuickPicker picker,
                                      const std::vector<std::string>& pinnedWhenOpened,
                                      const QuickControlReadings& readings) {
    const std::vector<std::string>& pinned = settings.pinnedLanguages.get();
    switch (picker) {
        case QuickPicker::spokenLanguage:
            return QuickChoice::languageChoices(
                quickCodesOf(ASRModel::model(settings.selectedModelID.get()).languagesByName()),
                settings.dictationLanguage.get(), true, pinnedWhenOpened, pinned);
        case QuickPicker::translationTarget:
            return QuickChoice::languageChoices(quickCodesOf(TranslationLanguage::all()),
                                                settings.translationTargetLanguage.get(), false,
                                                pinnedWhenOpened, pinned);
        case QuickPicker::selectionTranslationTarget:
            return QuickChoice::languageChoices(quickCodesOf(TranslationLanguage::all()),
                                                settings.selectionTranslationTargetLanguage.get(),
                                                false, pinnedWhenOpened, pinned);
        case QuickPicker::speechModel:
            return QuickChoice::speechModelChoices(ASRModel::all(), settings.selectedModelID.get(),
                                                   readings.speechStates);
        case QuickPicker::cleanupEngine:
        case QuickPicker::translationEngine:
            break;
    }
    const std::string& engineID = picker == QuickPicker::cleanupEngine
                                      ? settings.cleanupEngineID.get()
                                      : settings.translationEngineID.get();
    return QuickChoice::engineChoices(
        quickEngineOptions(engineID, settings.polishModelID.get(), PolishModel::all(),
                           settings.remoteModels.get(), readings.polish));
}

std::string quickEngineName(const AppSettings& settings, const std::string& engineID) {
    // A remote engine that is gone keeps its id; the button names the on-device model meanwhile.
    if (const auto remote = PolishEngineChoice::fromID(engineID).remoteID) {
        if (auto model = remoteModel(settings, *remote))
            return model->name;
    }
    return PolishModel::model(settings.polishModelID.get()).name;
}

}  // namespace korvane
