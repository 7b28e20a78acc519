#pragma once

// AudioSystemPulse: the audio port over the PulseAudio server the session runs (PipeWire's
// PulseAudio service serves too). Each engine and tap it makes holds a connection of its own.

#include <memory>

#include "platform/audio/audio_system.h"

namespace korvane::platform {

class AudioSystemPulse final : public AudioSystem {
public:
    AudioSystemPulse();
    ~AudioSystemPulse() override;

    AudioDevices& devices() override { return *devices_; }
    std::unique_ptr<AudioInputEngine> makeInputEngine() override;
    std::unique_ptr<SystemAudioTap> makeSystemAudioTap() override;

private:
    std::unique_ptr<AudioDevices> devices_;
};

}  // namespace korvane::platform
