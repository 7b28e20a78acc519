#pragma once

// ScreenCleaningControllerSim: a ScreenCleaningController for tests that counts starts.

#include "tools/screen_cleaning/screen_cleaning_controller.h"

namespace korvane::testing {

class ScreenCleaningControllerSim final : public ScreenCleaningController {
public:
    void start() override { ++starts; }

    int starts = 0;
};

}  // namespace korvane::testing
