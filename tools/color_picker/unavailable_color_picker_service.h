#pragma once

// UnavailableColorPickerService: the program's colour picker until it samples the screen: its
// history is empty and a pick never starts. It records nothing. Main thread.

#include "tools/color_picker/color_picker_service.h"

namespace korvane {

class UnavailableColorPickerService final : public ColorPickerService {
public:
    ColorHistory storedHistory() override { return {}; }
    void pick() override {}
};

}  // namespace korvane
