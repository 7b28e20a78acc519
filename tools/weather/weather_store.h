#pragma once

// WeatherStore: the shared weather store, as far as other subsystems read it: the settings it
// works with (where a fixed place is kept) and whether the program may use the current location.
// Until the location side is built the authorization stays notDetermined, so the current location
// is never taken for granted; a place the user typed is read through the settings. Main thread;
// never released.

#include "core/observable.h"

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
};

}  // namespace korvane
