#pragma once

// What the assistant panel's header shows for the coordinator's mode, apart from its view: the
// model chip's engine name and context label, the language chip's code, the setup chip's title,
// and the texts its fit is computed from. Pure over the settings; main thread, like the settings.

#include <optional>
#include <string>

#include "assistant/views/panel/header/assistant_header_fit.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_scenario.h"

namespace korvane {

class AppSettings;

// The context window of the mode's engine: "8k" for the on-device model; the remote model's label
// (none when the model is gone or its window unknown).
std::optional<std::string> assistantHeaderContextLabel(const AppSettings& settings,
                                                       AssistantMode mode);

// The mode's speech language as the chip shows it: its first two characters, upper-cased
// ("en-US" gives "EN").
std::string assistantHeaderLanguageCode(const AppSettings& settings, AssistantMode mode);

// The selected template's name, else the scenario's title.
std::string assistantSetupChipTitle(const AppSettings& settings, AssistantScenario scenario);

// The texts the header's fit is computed from, for the mode.
AssistantHeaderTexts assistantHeaderTexts(const AppSettings& settings, AssistantMode mode);

}  // namespace korvane
