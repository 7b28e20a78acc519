#include "tools/weather/weather_store.h"

#include "settings/app_settings.h"

namespace korvane {

WeatherStore& WeatherStore::shared() {
    static auto* store = new WeatherStore(AppSettings::shared());
    return *store;
}

}  // namespace korvane
