#pragma once

// The two display helpers every view of a weather reading shares: the symbol to draw for a
// condition's symbol name, and the temperature unit a locale shows weather in (the readings hold
// degrees Celsius). Pure functions, any thread.

#include <functional>
#include <string>
#include <string_view>

namespace korvane {

// The symbol to draw for `name`, preferring its filled variant: "cloud.fill" for an empty name;
// else `name` + ".fill" when that exists and `name` does not already end in ".fill" (the suffix
// is never added twice); else `name` itself when it exists; else "cloud.fill", which is not
// tested. `symbolExists` is the views' symbol catalogue.
std::string weatherSymbolName(std::string_view name,
                              const std::function<bool(std::string_view)>& symbolExists);

enum class WeatherTemperatureUnit { celsius, fahrenheit };

// Fahrenheit exactly when the locale's weather text for 0 °C (the unit it prefers for weather,
// narrow, without fraction digits) contains its own text for the number 32, so that locales
// writing other digits than the ASCII ones decide the same way; Celsius otherwise. `locale` is an
// ICU locale id or BCP 47 tag.
WeatherTemperatureUnit weatherTemperatureUnit(std::string_view locale);

}  // namespace korvane
