#pragma once

// ColorHistoryStoring: where the colour picker keeps its history between launches. The picker
// holds one through its environment, so that tests stand another in. Main thread.

#include <vector>

#include "tools/color_picker/picked_color.h"

namespace korvane {

class ColorHistoryStoring {
public:
    virtual ~ColorHistoryStoring() = default;

    // The stored list, newest first; empty when nothing or nothing readable is stored.
    virtual std::vector<PickedColor> load() = 0;
    // Replaces the stored list; an empty list stores nothing.
    virtual void save(const std::vector<PickedColor>& colors) = 0;
};

}  // namespace korvane
