#pragma once

// UnavailableScreenCleaningController: the program's screen cleaning until its panels are built: it
// covers nothing. It records nothing. Main thread.

#include "tools/screen_cleaning/screen_cleaning_controller.h"

namespace korvane {

class UnavailableScreenCleaningController final : public ScreenCleaningController {
public:
    void start() override {}
};

}  // namespace korvane
