#pragma once

// AudioSystem: the machine's audio as one port: its device lists, and new recording engines for
// the microphone and taps on what the computer plays. Each engine or tap made here belongs to its
// caller, who may use it from one thread at a time. Safe from any thread.

#include <memory>

namespace korvane::platform {

class AudioDevices;
class AudioInputEngine;
class SystemAudioTap;

class AudioSystem {
public:
    virtual ~AudioSystem() = default;

    virtual AudioDevices& devices() = 0;
    virtual std::unique_ptr<AudioInputEngine> makeInputEngine() = 0;
    virtual std::unique_ptr<SystemAudioTap> makeSystemAudioTap() = 0;
};

}  // namespace korvane::platform
