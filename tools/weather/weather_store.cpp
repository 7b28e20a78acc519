#include "tools/weather/weather_store.h"

#include "core/program_instance.h"

namespace korvane {

WeatherStore& WeatherStore::shared() {
    return ProgramInstance<WeatherStore>::get("WeatherStore::shared()");
}

}  // namespace korvane
