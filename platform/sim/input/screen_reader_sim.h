#pragma once

// ScreenReaderSim: a desktop where a screen reader runs exactly while a test sets `running`.

#include "platform/input/screen_reader.h"

namespace korvane::platform {

class ScreenReaderSim final : public ScreenReader {
public:
    bool isRunning() const override { return running; }

    bool running = false;
};

}  // namespace korvane::platform
