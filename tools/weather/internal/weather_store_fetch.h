#pragma once

// The running fetch of WeatherStore, which only its own files see. Main thread.

#include <cstdint>

#include "core/observable.h"
#include "core/scheduling/cancellation.h"
#include "tools/weather/weather_store.h"

namespace korvane {

struct WeatherStore::Fetch {
    // The step that waits; an answer of an earlier one (or a second answer) is dropped.
    std::uint64_t step = 0;
    // That step's time limit.
    Subscription limit;
    // Stops that step's request once it is answered or its time runs out.
    CancellationSource request;
};

}  // namespace korvane
