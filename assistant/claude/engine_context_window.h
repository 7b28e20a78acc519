#pragma once

// engineContextWindow: how many tokens the engine an engine choice names can take, and whether
// that is known or only assumed. The built-in engine: 8192, known. A `claude` model with its
// configuration: 1,000,000, known. Another remote model with a stored window: that window, at
// least 1024, known. A remote model without one, or a choice whose model is gone: 8192, assumed.
// Main thread (it reads the settings).

#include <cstdint>
#include <string_view>

namespace korvane {

struct EngineSettings;

struct EngineContextWindow {
    std::int64_t tokens = 0;
    bool known = false;

    bool operator==(const EngineContextWindow&) const = default;
};

EngineContextWindow engineContextWindow(const EngineSettings& settings, std::string_view engineID);

}  // namespace korvane
