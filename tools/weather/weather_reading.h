#pragma once

// What the weather store publishes: its status and its last reading. Plain values, any thread.

#include <optional>
#include <string>

#include "core/time/clock.h"

namespace korvane {

// Where the weather stands: nothing asked yet, a place or the location needed, the location
// refused, a fetch running, a reading in hand, the last fetch failed, or no weather service.
enum class WeatherStatus {
    idle,
    needsLocation,
    locationDenied,
    loading,
    ready,
    failed,
    unavailable
};

struct WeatherSnapshot {
    std::string place;
    double celsius = 0;
    std::optional<double> highCelsius;
    std::optional<double> lowCelsius;
    std::string symbolName;
    std::string conditionText;
    WallTime capturedAt;

    bool operator==(const WeatherSnapshot&) const = default;
};

}  // namespace korvane
