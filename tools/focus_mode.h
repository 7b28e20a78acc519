#pragma once

// FocusMode: the Focus modes the island can show or switch to, with each mode's name. Plain
// values, any thread.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/localized.h"

namespace korvane {

enum class FocusMode {
    doNotDisturb,
    sleep,
    driving,
    reduceInterruptions,
    personal,
    work,
    fitness,
    mindfulness,
    reading,
    gaming,
};

inline constexpr std::array<FocusMode, 10> kAllFocusModes = {
    FocusMode::doNotDisturb, FocusMode::sleep, FocusMode::driving, FocusMode::reduceInterruptions,
    FocusMode::personal,     FocusMode::work,  FocusMode::fitness, FocusMode::mindfulness,
    FocusMode::reading,      FocusMode::gaming};

// The mode's name, in the interface language.
inline std::string focusModeTitle(FocusMode mode) {
    static constexpr std::array<const char*, 10> titles = {
        localizable("FocusMode", "Do Not Disturb"),
        localizable("FocusMode", "Sleep"),
        localizable("FocusMode", "Driving"),
        localizable("FocusMode", "Reduce Interruptions"),
        localizable("FocusMode", "Personal"),
        localizable("FocusMode", "Work"),
        localizable("FocusMode", "Fitness"),
        localizable("FocusMode", "Mindfulness"),
        localizable("FocusMode", "Reading"),
        localizable("FocusMode", "Gaming"),
    };
    return localized("FocusMode", titles[static_cast<std::size_t>(mode)]);
}

// The mode's symbol name (resolved to artwork through the symbol map).
constexpr std::string_view focusModeSymbolName(FocusMode mode) {
    constexpr std::array<std::string_view, 10> symbols = {
        "moon.fill",        "bed.double.fill",    "car.fill",   "apple.intelligence",
        "person.fill",      "lanyardcard.fill",   "figure.run", "apple.meditate",
        "book.closed.fill", "gamecontroller.fill"};
    return symbols[static_cast<std::size_t>(mode)];
}

}  // namespace korvane
