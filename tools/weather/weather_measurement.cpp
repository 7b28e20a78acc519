#include "tools/weather/weather_measurement.h"

#include <numbers>

namespace korvane {

double WeatherTemperature::celsius() const {
    switch (unit) {
        case Unit::celsius:
            return value;
        case Unit::fahrenheit:
            return (value - 32) * 5 / 9;
        case Unit::kelvin:
            return value - 273.15;
    }
    return value;
}

double WeatherSpeed::metresPerSecond() const {
    switch (unit) {
        case Unit::kilometresPerHour:
            return value / 3.6;
        case Unit::metresPerSecond:
            return value;
        case Unit::milesPerHour:
            return value * 0.44704;
        case Unit::knots:
            return value * 1852.0 / 3600.0;
    }
    return value;
}

double WeatherSpeed::kilometresPerHour() const {
    // Kilometres per hour stay as they are, so that no conversion error creeps into them.
    return unit == Unit::kilometresPerHour ? value : metresPerSecond() * 3.6;
}

double WeatherLength::millimetres() const {
    switch (unit) {
        case Unit::millimetres:
            return value;
        case Unit::centimetres:
            return value * 10;
        case Unit::metres:
            return value * 1000;
        case Unit::inches:
            return value * 25.4;
    }
    return value;
}

double WeatherAngle::degrees() const {
    return unit == Unit::degrees ? value : value * 180 / std::numbers::pi;
}

}  // namespace korvane
