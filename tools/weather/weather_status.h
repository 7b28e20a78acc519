#pragma once

// WeatherStatus: where the weather feature stands, as the weather store publishes it and every
// weather view reads it. Never stored. Any thread.

namespace korvane {

enum class WeatherStatus {
    idle,            // nothing decided since start; an older restored reading may still show
    needsLocation,   // the current location is wanted and its permission is not decided
    locationDenied,  // the current location is wanted and its permission is refused or restricted
    loading,         // a fetch is under way
    ready,           // the reading shown is current
    failed,          // the last fetch failed, or no location came although it is permitted
    unavailable,     // the weather service refuses this program
};

}  // namespace korvane
