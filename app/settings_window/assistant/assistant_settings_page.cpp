#include "app/settings_window/assistant/assistant_settings_page.h"

#include <algorithm>
#include <utility>

#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_scenario.h"
#include "settings/assistant/assistant_template.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane::assistant_settings {
namespace {

const PolishModel& onDeviceModelOf(const AppSettings& settings) {
    return PolishModel::model(settings.polishModelID.get());
}

bool modeNeedsSetup(const AppSettings& settings, AssistantMode mode,
                    const OnDeviceModelInstalled& installed) {
    const PolishEngineChoice choice =
        PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode));
    if (choice.remoteID) {
        const auto engine = remoteModel(settings, *choice.remoteID);
        return !engine || !remoteModelIsComplete(*engine);
    }
    return !installed(onDeviceModelOf(settings));
}

}  // namespace

std::vector<EngineChoice> engineChoices(const AppSettings& settings) {
    std::vector<EngineChoice> choices;
    choices.push_back(
        {onDeviceModelOf(settings).name, std::string(PolishEngineChoice::kBuiltinID)});
    for (const RemoteModel& engine : settings.remoteModels.get())
        choices.push_back({engine.name, PolishEngineChoice::remote(engine.id).id()});
    return choices;
}

int chosenEngineIndex(const std::vector<EngineChoice>& choices, std::string_view engineID) {
    const auto found =
        std::find_if(choices.begin(), choices.end(),
                     [&](const EngineChoice& choice) { return choice.id == engineID; });
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

std::vector<AssistantMode> modesNeedingSetup(const AppSettings& settings,
                                             const OnDeviceModelInstalled& installed) {
    std::vector<AssistantMode> modes;
    for (AssistantMode mode : allAssistantModes)
        if (modeNeedsSetup(settings, mode, installed))
            modes.push_back(mode);
    return modes;
}

bool setupUsesRemote(const AppSettings& settings, const std::vector<AssistantMode>& modes) {
    return std::any_of(modes.begin(), modes.end(), [&](AssistantMode mode) {
        return !PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode)).isBuiltin();
    });
}

std::string templateSubtitle(const AssistantTemplate& assistantTemplate) {
    std::string title = assistantScenarioTitle(assistantTemplate.scenario);
    const std::string role = trimmed(assistantTemplate.role, CharacterClass::WhiteSpace);
    if (role.empty())
        return title;
    return title + " \u00B7 " + role;
}

std::vector<TranslationLanguage> offeredLanguages(std::vector<TranslationLanguage> loaded,
                                                  const std::string& meetingLanguage) {
    if (languageIndex(loaded, meetingLanguage) < 0)
        loaded.push_back({meetingLanguage});
    return loaded;
}

int languageIndex(const std::vector<TranslationLanguage>& languages, std::string_view code) {
    const auto found =
        std::find_if(languages.begin(), languages.end(),
                     [&](const TranslationLanguage& language) { return language.code == code; });
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace korvane::assistant_settings
