#include "assistant/views/panel/header/assistant_panel_header_texts.h"

#include "assistant/services/assistant_engine_name.h"
#include "assistant/views/panel/header/assistant_choice_cards.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/engines/remote_model_context_window.h"

namespace korvane {
namespace {

// The byte length of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xf0)
        return 4;
    if (lead >= 0xe0)
        return 3;
    if (lead >= 0xc0)
        return 2;
    return 1;
}

}  // namespace

std::optional<std::string> assistantHeaderContextLabel(const AppSettings& settings,
                                                       AssistantMode mode) {
    const auto choice = PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode));
    if (choice.isBuiltin())
        return std::string(kBuiltinContextWindowLabel);
    if (const auto model = remoteModel(settings, *choice.remoteID))
        return contextWindowLabel(*model);
    return std::nullopt;
}

std::string assistantHeaderLanguageCode(const AppSettings& settings, AssistantMode mode) {
    const std::string& language = assistantLanguageFor(settings, mode);
    std::string code;
    std::size_t at = 0;
    for (int characters = 0; characters < 2 && at < language.size(); ++characters) {
        const std::size_t length = std::min(
            sequenceLength(static_cast<unsigned char>(language[at])), language.size() - at);
        code.append(language, at, length);
        at += length;
    }
    for (char& c : code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return code;
}

std::string assistantSetupChipTitle(const AppSettings& settings, AssistantScenario scenario) {
    if (const auto chosen = selectedTemplate(settings))
        return chosen->name;
    return assistantScenarioTitle(scenario);
}

AssistantHeaderTexts assistantHeaderTexts(const AppSettings& settings, AssistantMode mode) {
    return {
        localized("AssistantPanelHeader", "Auto"),   localized("AssistantPanelHeader", "Mic Off"),
        localized("AssistantPanelHeader", "Mic On"), assistantEngineName(settings, mode),
        assistantHeaderContextLabel(settings, mode), assistantHeaderLanguageCode(settings, mode)};
}

}  // namespace korvane
