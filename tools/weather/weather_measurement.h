#pragma once

// The measurements a weather service answers in, each a value with its unit, and their
// conversion into the units of the weather records (degrees Celsius, kilometres per hour,
// millimetres, degrees of arc). Plain values and pure functions, any thread.

namespace korvane {

struct WeatherTemperature {
    enum class Unit { celsius, fahrenheit, kelvin };
    double value = 0;
    Unit unit = Unit::celsius;

    double celsius() const;
    bool operator==(const WeatherTemperature&) const = default;
};

struct WeatherSpeed {
    enum class Unit { kilometresPerHour, metresPerSecond, milesPerHour, knots };
    double value = 0;
    Unit unit = Unit::kilometresPerHour;

    double kilometresPerHour() const;
    double metresPerSecond() const;
    bool operator==(const WeatherSpeed&) const = default;
};

struct WeatherLength {
    enum class Unit { millimetres, centimetres, metres, inches };
    double value = 0;
    Unit unit = Unit::millimetres;

    double millimetres() const;
    bool operator==(const WeatherLength&) const = default;
};

struct WeatherAngle {
    enum class Unit { degrees, radians };
    double value = 0;
    Unit unit = Unit::degrees;

    double degrees() const;
    bool operator==(const WeatherAngle&) const = default;
};

}  // namespace korvane
