#include "assistant/views/panel/header/assistant_choice_cards.h"

#include <algorithm>

#include "assistant/services/assistant_engine_name.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/engines/remote_model_context_window.h"

namespace korvane {

std::vector<AssistantTemplateChoice> assistantTemplateChoices(const AppSettings& settings) {
    const std::string& chosen = settings.assistantTemplateID.get();
    std::vector<AssistantTemplateChoice> choices{
        {std::string(), localized("AssistantSetupCard", "No template"), chosen.empty()}};
    for (const AssistantTemplate& stored : settings.assistantTemplates.get()) {
        std::string id = stored.id.toString();
        const bool selected = id == chosen;
        choices.push_back({std::move(id), stored.name, selected});
    }
    return choices;
}

std::vector<AssistantScenarioChoice> assistantScenarioChoices(AssistantScenario current) {
    std::vector<AssistantScenarioChoice> choices;
    for (AssistantScenario scenario : allAssistantScenarios)
        choices.push_back({scenario, assistantScenarioTitle(scenario),
                           std::string(assistantScenarioSymbolName(scenario)),
                           scenario == current});
    return choices;
}

std::vector<AssistantModelChoice> assistantModelChoices(const AppSettings& settings) {
    const std::string& current = settings.assistantEngineID.get();
    std::string builtinID(PolishEngineChoice::kBuiltinID);
    std::vector<AssistantModelChoice> choices{{builtinID,
                                               builtinAssistantEngineName(settings) +
                                                   std::string(kAssistantModelSeparator) +
                                                   std::string(kBuiltinContextWindowLabel),
                                               current == builtinID}};
    for (const RemoteModel& model : settings.remoteModels.get()) {
        std::string engineID = PolishEngineChoice::remote(model.id).id();
        std::string title = model.name;
        if (const auto label = contextWindowLabel(model))
            title += std::string(kAssistantModelSeparator) + *label;
        const bool selected = engineID == current;
        choices.push_back({std::move(engineID), std::move(title), selected});
    }
    return choices;
}

std::vector<AssistantLanguageChoice> assistantLanguageChoices(
    const std::vector<TranslationLanguage>& languages, std::string_view chosenCode,
    std::string_view locale) {
    std::vector<AssistantLanguageChoice> choices;
    for (const TranslationLanguage& language : languages) {
        std::string title = language.displayName(locale);
        const std::string native = language.nativeName();
        if (native != title)
            title += " — " + native;
        choices.push_back({language.code, std::move(title), language.code == chosenCode});
    }
    return choices;
}

double assistantSetupCardScrollHeight(double maxHeight) {
    return std::max(maxHeight - 34, 80.0);
}

double assistantModelCardListHeight(double maxHeight) {
    return std::min(std::max(maxHeight - 60, 60.0), 240.0);
}

double assistantLanguageCardListHeight(double maxHeight) {
    return std::min(std::max(maxHeight - 30, 60.0), 280.0);
}

}  // namespace korvane
