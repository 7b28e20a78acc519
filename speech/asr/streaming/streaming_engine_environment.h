#pragma once

// StreamingEngineEnvironment: what a streaming engine takes from its surroundings: its switches
// and the hub its models are fetched from. The defaults are the process's; tests hand in their
// own (a fixed table of variables, the loopback hub).

#include "speech/environment.h"

namespace korvane::speech {

struct HubContext;

struct StreamingEngineEnvironment {
    // Read for the engine's switches when models load.
    Environment environment = processEnvironment();
    // The hub of model downloads; null means the package's own (the installed registry).
    const HubContext* hub = nullptr;
};

}  // namespace korvane::speech
