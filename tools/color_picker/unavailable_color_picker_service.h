#pragma once

// UnavailableColorPickerService: the program's colour picker until it samples the screen: its
// history is empty, a pick never starts and it answers that it is not available. It records
// nothing. Main thread.

#include "tools/color_picker/color_picker_service.h"

namespace korvane {

class UnavailableColorPickerService final : public ColorPickerService {
public:
    ColorHistory storedHistory() override { return {}; }
    void pick() override {}
    bool isAvailable() const override { return false; }
};

}  // namespace korvane
