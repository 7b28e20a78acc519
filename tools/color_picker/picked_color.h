#pragma once

// PickedColor and ColorHistory: a colour the user sampled from the screen, and the picker's
// history of them, newest first. Plain values, any thread.

#include <vector>

#include "core/clock.h"
#include "core/uuid.h"

namespace korvane {

struct PickedColor {
    Uuid id;
    WallTime date;
    bool isPinned = false;

    bool operator==(const PickedColor&) const = default;
};

struct ColorHistory {
    std::vector<PickedColor> colors;  // newest first

    bool operator==(const ColorHistory&) const = default;
};

}  // namespace korvane
