#pragma once

// The weather service's condition codes (the WMO weather interpretation codes that Open-Meteo
// answers with) as the program shows them: the symbol by day and by night, the condition's text
// in the interface language, and the kind of precipitation the condition brings. Pure functions,
// any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

struct OpenMeteoCondition {
    std::string symbolName;     // a system symbol name, without its filled variant ("cloud.rain")
    std::string text;           // localized ("Light Rain")
    std::string precipitation;  // "none", "rain", "snow", "sleet" or "hail"
};

// A code the table does not know gives no symbol, no text and no precipitation, so that the
// views draw their fallback symbol rather than a condition that was not reported.
OpenMeteoCondition openMeteoCondition(std::int64_t code, bool daytime);

// The name of the UV exposure category of a UV index (the WHO bands: Low up to 2, Moderate up to
// 5, High up to 7, Very High up to 10, Extreme from 11), localized.
std::string openMeteoUvCategory(std::int64_t uvIndex);

// The 16-point compass abbreviation ("N", "NNE", ..., "NNW") of a direction in degrees; any
// finite angle, negative or past a full turn, included; empty for one that is not finite.
std::string openMeteoCompass(double degrees);

}  // namespace korvane
