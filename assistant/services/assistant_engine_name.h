#pragma once

// The name of the engine that serves an assistant mode, for the views and the service alike: the
// on-device model's catalogue name, the remote model's name, or "Removed model" for a remote model
// that is gone. Main thread, like the settings.

#include <string>

#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;

std::string assistantEngineName(const AppSettings& settings, AssistantMode mode);

// The catalogue name of the on-device model: the entry the stored "polishModelID" names as it is
// (an unknown or missing id names the catalogue's default model, as the engine that runs it does).
std::string builtinAssistantEngineName(const AppSettings& settings);

}  // namespace korvane
