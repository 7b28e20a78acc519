#include "assistant/services/assistant_engine_name.h"

#include "core/localized.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

std::string builtinAssistantEngineName(const AppSettings& settings) {
    // The stored id as it is, not the setting's corrected value.
    return PolishModel::model(settings.defaults().textFor("polishModelID")).name;
}

std::string assistantEngineName(const AppSettings& settings, AssistantMode mode) {
    const auto choice = PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode));
    if (choice.isBuiltin())
        return builtinAssistantEngineName(settings);
    if (const auto model = remoteModel(settings, *choice.remoteID))
        return model->name;
    return localized("AssistantService", "Removed model");
}

}  // namespace korvane
