#pragma once

// The correction of a remote model's stored context window after the engine rejected a prompt as
// too long. Main thread (it writes the settings).

#include <cstdint>
#include <optional>

#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;

// Stores the corrected window of the mode's remote model after a rejection that reported `limit`
// (else a guess below the stored window) and returns the transcript budget that fits it; none
// when no correction applies (not a remote model, the model is gone, or the window is already
// that).
std::optional<std::int64_t> correctContextWindow(AppSettings& settings,
                                                 std::optional<std::int64_t> limit,
                                                 AssistantMode mode);

}  // namespace korvane
