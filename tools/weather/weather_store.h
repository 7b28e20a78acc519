#pragma once

// WeatherStore: the shared weather store, as far as other subsystems read it: the settings it
// works with (where a fixed place is kept), whether the program may use the current location,
// and what it publishes: its status, its last reading and the provider's attribution link.
// Until the location side is built the authorization stays notDetermined, so the current location
// is never taken for granted; a place the user typed is read through the settings. No weather
// service is reached yet, so the status stays unavailable, there is no reading, and a refresh
// changes nothing. Main thread; never released.

#include <optional>
#include <string>

#include "core/observable.h"
#include "tools/weather/weather_reading.h"

namespace korvane {

class AppSettings;

enum class WeatherAuthorization { notDetermined, granted, denied, restricted };

class WeatherStore {
public:
    // The program's store, as its composition root built it over the settings; read before that,
    // the program stops with a line naming this accessor. Main thread.
    static WeatherStore& shared();

    explicit WeatherStore(AppSettings& settings) : settings(settings) {}

    AppSettings& settings;
    Observable<WeatherAuthorization> authorization{WeatherAuthorization::notDetermined};
    Observable<WeatherStatus> status{WeatherStatus::unavailable};
    Observable<std::optional<WeatherSnapshot>> snapshot;
    Observable<std::optional<std::string>> legalURL;

    // Asks for the weather again (`force`: whatever the reading's age). Without a weather service
    // it does nothing.
    void refresh(bool /*force*/) {}
};

}  // namespace korvane
