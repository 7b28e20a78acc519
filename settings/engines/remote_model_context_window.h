#pragma once

// The context window of a remote engine as the assistant panel shows it beside the engine's name.
// Pure; any thread.

#include <optional>
#include <string>

namespace korvane {

struct RemoteModel;

// None when the window is unknown; the number itself below 1000; whole thousands and "k" below
// 1,000,000 (128000 gives "128k"); else whole millions and "M" (2000000 gives "2M").
std::optional<std::string> contextWindowLabel(const RemoteModel& model);

}  // namespace korvane
