#pragma once

// The forecast service's reply read into the weather provider's records. The reply is one JSON
// object with a "current" block of values and "hourly" and "daily" blocks of columns, one array
// per variable under the names of the request (open_meteo_weather_provider.h), their times in
// Unix seconds, and "*_units" blocks naming each variable's unit ("°C", "km/h", "mm", "cm", ...;
// a missing unit is the service's default). The service has neither a minute forecast nor alert
// data: both are absent in every answer.
//
// A reply reads or fails whole ("bad-reply", saying what was wrong): not JSON, a block or a
// column missing or of another type, columns of different lengths, a value that is text, a
// boolean or a number that is not finite, a unit it does not know. Null stands for a value the
// service has not got: an hour or a day without its temperature or its condition is left out, and
// any other missing value reads as none or 0. Hours outside the window asked for are left out and
// at most 16 days are read, so that a reply of 10,000 hours still gives a reading of the window.
// Pure; any thread.

#include <string_view>

#include "core/result.h"
#include "core/time/clock.h"
#include "tools/weather/weather_provider.h"

namespace korvane {

inline constexpr std::size_t kOpenMeteoMostDays = 16;

Result<WeatherProviderAnswer> openMeteoAnswer(std::string_view body, WallTime hourlyStart,
                                              WallTime hourlyEnd);

}  // namespace korvane
