#pragma once

// UnavailableMicrophoneService: the program's microphone mute until it reaches the input devices on
// this desktop: the microphone reads as not muted and muting does nothing. It records nothing. Main
// thread.

#include "tools/system/microphone_service.h"

namespace korvane {

class UnavailableMicrophoneService final : public MicrophoneService {
public:
    void mute() override {}
    void unmute() override {}
    void startListening() override {}
    Subscription trackListeningApps() override { return {}; }
};

}  // namespace korvane
