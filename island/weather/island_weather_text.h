#pragma once

// The weather views' sentences with values: the English text looked up for translation in its
// context, then the values put in its "{}" places in order. Any thread.

#include <fmt/core.h>

#include <string>

#include "core/localized.h"

namespace korvane {

template <class... Values>
std::string islandWeatherText(const char* context, const char* text, const Values&... values) {
    return fmt::format(fmt::runtime(localized(context, text)), values...);
}

}  // namespace korvane
