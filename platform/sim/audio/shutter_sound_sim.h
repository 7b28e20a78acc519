#pragma once

// ShutterSoundSim: counts the plays asked of it (`interfaceSoundsOn` false: asked, not played).
// One thread.

#include "platform/audio/shutter_sound.h"

namespace korvane::platform {

class ShutterSoundSim final : public ShutterSound {
public:
    void play() override {
        if (interfaceSoundsOn)
            ++plays;
    }

    bool interfaceSoundsOn = true;
    int plays = 0;
};

}  // namespace korvane::platform
