#pragma once

// FocusMode: the Focus modes the island can show or switch to. Plain values, any thread.

#include <array>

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

}  // namespace korvane
