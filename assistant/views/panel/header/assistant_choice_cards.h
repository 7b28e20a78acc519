#pragma once

// The choices of the assistant panel's setup, model and language cards, apart from their views:
// the template chips, the scenario chips, the model rows and the language rows with what each
// shows and whether it is the chosen one, and how tall each card's scrolling part may be. The
// cards write their choice at the click: the model card only the live-answers engine
// (assistantEngineID) and the language card only assistantLanguage, whatever the coordinator's
// mode. Pure over the values given; main thread, like the settings.

#include <string>
#include <string_view>
#include <vector>

#include "settings/assistant/assistant_scenario.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

class AppSettings;

// A template chip: "No template" (empty id) first, then every stored template by its id text.
struct AssistantTemplateChoice {
    std::string id;
    std::string title;
    bool selected = false;
};
std::vector<AssistantTemplateChoice> assistantTemplateChoices(const AppSettings& settings);

struct AssistantScenarioChoice {
    AssistantScenario scenario;
    std::string title;
    std::string symbol;
    bool selected = false;
};
// All seven scenarios in declaration order; the current one selected.
std::vector<AssistantScenarioChoice> assistantScenarioChoices(AssistantScenario current);

// A model row: the on-device model first ("<name>  ·  8k"), then each remote model with its
// context-window label when known.
struct AssistantModelChoice {
    std::string engineID;
    std::string title;
    bool selected = false;
};
std::vector<AssistantModelChoice> assistantModelChoices(const AppSettings& settings);

// A language row: the display name in `locale`, with " — " and the native name when that differs.
struct AssistantLanguageChoice {
    std::string code;
    std::string title;
    bool selected = false;
};
std::vector<AssistantLanguageChoice> assistantLanguageChoices(
    const std::vector<TranslationLanguage>& languages, std::string_view chosenCode,
    std::string_view locale = {});

// The tallest each card's scrolling part may be, for the card's `maxHeight`: the setup card's
// scroll view max(maxHeight − 34, 80); the model list min(max(maxHeight − 60, 60), 240); the
// language list min(max(maxHeight − 30, 60), 280).
double assistantSetupCardScrollHeight(double maxHeight);
double assistantModelCardListHeight(double maxHeight);
double assistantLanguageCardListHeight(double maxHeight);

// The separator between a model's name and its context window, and the on-device model's window.
inline constexpr std::string_view kAssistantModelSeparator = "  ·  ";
inline constexpr std::string_view kBuiltinContextWindowLabel = "8k";

}  // namespace korvane
