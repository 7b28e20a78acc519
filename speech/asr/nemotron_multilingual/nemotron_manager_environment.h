#pragma once

// NemotronManagerEnvironment: what the multilingual streaming manager takes from its
// surroundings: the switches, the clock of its time counters, the executor of its prefetch and
// whether the runtime keeps model state. The defaults are the process's; tests hand in their own.

#include <functional>
#include <string_view>

#include "core/scheduling/executor.h"
#include "core/time/clock.h"
#include "speech/environment.h"

namespace korvane::speech {

struct NemotronManagerEnvironment {
    // The switches: decoding switches are read here for every chunk or frame, and the process's
    // tuning values from here on their first use.
    Environment environment = processEnvironment();
    // The monotonic clock of the time counters; null means the system clock.
    const Clock* clock = nullptr;
    // Runs the prefetch of the next chunk; null means a serial queue of the manager's own.
    Executor* prefetchExecutor = nullptr;
    // Whether the runtime keeps model state between predictions (platform::ml::ModelState); a
    // stateful encoder keeps its caches in one only then. Off, every encoder takes its caches
    // as arrays.
    bool modelStateAvailable = true;
    // Receives the bias trace's lines (TAMBERLUNE_BIAS_LOG), each ending in a line feed; null
    // means the process's standard error.
    std::function<void(std::string_view line)> standardError;
};

}  // namespace korvane::speech
