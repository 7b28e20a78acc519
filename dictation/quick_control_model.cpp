#include "dictation/quick_control_model.h"

#include <fmt/core.h>
#include <unicode/locid.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "dictation/engines/remote_endpoint.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "settings/app_settings.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

bool holds(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string engineReason(bool remote, const char* downloadText) {
    return remote ? localized("QuickControl", "Can't reach the LLM server. Is it running?")
                  : localized("QuickControl", downloadText);
}

// A language's name in the interface language and in its own, as ICU writes them. Reading a
// language's own name loads that locale's data, a fifth of a millisecond or more each, so the
// names are kept per interface locale: a chooser of 100 languages redraws without reading them.
struct LanguageNames {
    std::string display;
    std::string native;
};

const LanguageNames& languageNames(const std::string& code) {
    static std::mutex guard;
    static std::map<std::pair<std::string, std::string>, LanguageNames> known;
    const std::lock_guard<std::mutex> lock(guard);
    auto key = std::pair(std::string(icu::Locale::getDefault().getName()), code);
    auto found = known.find(key);
    if (found == known.end()) {
        const TranslationLanguage language{code};
        found = known
                    .emplace(std::move(key),
                             LanguageNames{language.displayName(), language.nativeName()})
                    .first;
    }
    return found->second;
}

QuickChoice languageRow(const std::string& code, const std::string& selected,
                        const std::vector<std::string>& pinned) {
    const LanguageNames& names = languageNames(code);
    QuickChoice row;
    row.id = code;
    row.title = names.display;
    if (names.native != row.title)
        row.detail = names.native;
    row.isSelected = code == selected;
    row.isPinned = holds(pinned, code);
    row.pick = QuickPick::language(code);
    return row;
}

}  // namespace

std::optional<std::string> QuickControlContext::unavailableReason(QuickControl control) const {
    switch (control) {
        case QuickControl::dictate:
            if (speechModelReady)
                return std::nullopt;
            return localized("QuickControl", "Download the speech model first.");
        case QuickControl::translateDictation:
        case QuickControl::translateSelection:
            if (translationReady)
                return std::nullopt;
            return engineReason(
                usesRemoteTranslation,
                localizable("QuickControl", "Download the translation model first."));
        case QuickControl::cleanup:
        case QuickControl::correctSelection:
        case QuickControl::editSelection:
            break;
    }
    if (cleanupReady)
        return std::nullopt;
    return engineReason(usesRemoteCleanup,
                        localizable("QuickControl", "Download the cleanup model first."));
}

std::vector<QuickChipSegment> QuickControlContext::chip(QuickControl control) const {
    const QuickChipSegment spoken{spokenLanguage, supportsSpokenLanguage
                                                      ? std::optional(QuickPicker::spokenLanguage)
                                                      : std::nullopt};
    switch (control) {
        case QuickControl::dictate:
            return {spoken};
        case QuickControl::translateDictation:
            return {spoken, {translationTarget, QuickPicker::translationTarget}};
        case QuickControl::translateSelection:
            return {{selectionTranslationTarget, QuickPicker::selectionTranslationTarget}};
        case QuickControl::cleanup:
        case QuickControl::correctSelection:
        case QuickControl::editSelection:
            break;
    }
    return {};
}

QuickControlState QuickControlContext::state(QuickControl control) const {
    QuickControlState state;
    switch (control) {
        case QuickControl::dictate:
            state.isOn = true;
            break;
        case QuickControl::translateDictation:
            state.isOn = translateEnabled;
            break;
        case QuickControl::cleanup:
            state.isOn = cleanupEnabled;
            break;
        case QuickControl::correctSelection:
            state.isOn = correctSelectionEnabled;
            break;
        case QuickControl::editSelection:
            state.isOn = editSelectionEnabled;
            break;
        case QuickControl::translateSelection:
            state.isOn = translateSelectionEnabled;
            break;
    }
    state.chip = chip(control);
    state.unavailableReason = unavailableReason(control);
    state.isAvailable = !state.unavailableReason;
    return state;
}

std::vector<QuickChoice> QuickChoice::languageChoices(
    const std::vector<std::string>& codes, const std::string& selected, bool includeAuto,
    const std::vector<std::string>& pinnedWhenOpened, const std::vector<std::string>& pinned) {
    std::vector<QuickChoice> rows;
    if (includeAuto) {
        rows.push_back({"auto", localized("QuickChoice", "Detect Automatically"),
                        localized("QuickChoice", "Let the model decide"), selected == "auto",
                        std::nullopt, QuickPick::language("auto")});
    }
    // The pins captured when the list opened decide the order, so a row pinned meanwhile stays.
    for (const bool pinnedRun : {true, false}) {
        for (const std::string& code : codes) {
            if (holds(pinnedWhenOpened, code) == pinnedRun)
                rows.push_back(languageRow(code, selected, pinned));
        }
    }
    return rows;
}

std::vector<QuickChoice> QuickChoice::speechModelChoices(
    const std::vector<ASRModel>& models, const std::string& selectedID,
    const std::map<std::string, ModelDownloadState>& states) {
    std::vector<QuickChoice> rows;
    for (const ASRModel& model : models) {
        QuickChoice row;
        row.id = model.id;
        row.title = model.name;
        row.isSelected = model.id == selectedID;
        const auto state = states.find(model.id);
        if (state != states.end() && state->second.kind == ModelDownloadState::Kind::downloaded) {
            row.detail = model.vendor + " \u00B7 " + model.localizedSizeDescription();
            row.pick = QuickPick::speechModel(model.id);
        } else {
            row.detail = fmt::format(fmt::runtime(localized("QuickChoice", "{} · Not downloaded")),
                                     model.vendor);
            row.pick =
                QuickPick::settings({SettingsPane::dictation, DictationSettingsPage::speechModel});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<QuickChoice> QuickChoice::engineChoices(const std::vector<QuickEngineOption>& options) {
    std::vector<QuickChoice> rows;
    for (const QuickEngineOption& option : options) {
        const QuickPick pick = option.pick.kind == QuickEnginePick::Kind::download
                                   ? QuickPick::settings({SettingsPane::engineModels, std::nullopt})
                                   : QuickPick::engineRow(option.pick);
        rows.push_back(
            {option.id, option.title, option.detail, option.isSelected, std::nullopt, pick});
    }
    return rows;
}

std::vector<QuickEngineOption> quickEngineOptions(const std::string& choiceID,
                                                  const std::string& polishModelID,
                                                  const std::vector<PolishModel>& polishModels,
                                                  const std::vector<RemoteModel>& remoteModels,
                                                  const PolishModelStates& polish) {
    const bool builtin = PolishEngineChoice::fromID(choiceID).isBuiltin();
    std::vector<QuickEngineOption> options;
    for (const PolishModel& model : polishModels) {
        QuickEngineOption option;
        option.id = "builtin:" + model.id;
        option.title = model.name;
        option.isSelected = builtin && polishModelID == model.id;
        const auto state = polish.states.find(model.id);
        const bool installed = (state != polish.states.end() &&
                                state->second.kind == ModelDownloadState::Kind::downloaded) ||
                               polish.updatingIDs.contains(model.id);
        if (installed) {
            option.detail =
                polish.updatesAvailable.contains(model.id)
                    ? localized("QuickEngineOption", "On device · Update available")
                    : localized("QuickEngineOption", "On device · shared by all features");
            option.pick = QuickEnginePick::onDevice(model.id);
        } else {
            option.detail = localized("QuickEngineOption", "On device · Not downloaded");
            option.pick = QuickEnginePick::download();
        }
        options.push_back(std::move(option));
    }
    for (const RemoteModel& model : remoteModels) {
        QuickEngineOption option;
        option.id = PolishEngineChoice::remote(model.id).id();
        option.title = model.name;
        option.detail =
            model.kind == RemoteModelKind::claudeCode
                ? localized("QuickEngineOption", "Reads a project folder · seconds to minutes")
                : rawBaseURL(model.host, model.port);
        option.isSelected = option.id == choiceID;
        option.pick = QuickEnginePick::remote(model.id);
        options.push_back(std::move(option));
    }
    return options;
}

std::optional<SettingsDestination> applyQuickPick(AppSettings& settings, QuickPicker picker,
                                                  const QuickPick& pick) {
    switch (pick.kind) {
        case QuickPick::Kind::language:
            if (picker == QuickPicker::spokenLanguage)
                settings.dictationLanguage.set(pick.value);
            else if (picker == QuickPicker::translationTarget)
                settings.translationTargetLanguage.set(pick.value);
            else if (picker == QuickPicker::selectionTranslationTarget)
                settings.selectionTranslationTargetLanguage.set(pick.value);
            return std::nullopt;
        case QuickPick::Kind::speechModel:
            settings.selectedModelID.set(pick.value);
            return std::nullopt;
        case QuickPick::Kind::settings:
            return pick.destination;
        case QuickPick::Kind::engine:
            break;
    }
    if (pick.engine.kind == QuickEnginePick::Kind::download)
        return SettingsDestination{SettingsPane::engineModels, std::nullopt};
    Setting<std::string>& engine = picker == QuickPicker::translationEngine
                                       ? settings.translationEngineID
                                       : settings.cleanupEngineID;
    if (pick.engine.kind == QuickEnginePick::Kind::onDevice) {
        settings.polishModelID.set(pick.engine.modelID);
        engine.set(std::string(PolishEngineChoice::kBuiltinID));
    } else {
        engine.set(PolishEngineChoice::remote(pick.engine.remoteID).id());
    }
    return std::nullopt;
}

void toggleQuickPin(AppSettings& settings, const std::string& code) {
    settings.pinnedLanguages.set(
        TranslationLanguage::toggled(code, settings.pinnedLanguages.get()));
}

}  // namespace korvane
