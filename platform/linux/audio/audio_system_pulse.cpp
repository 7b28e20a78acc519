#include "platform/linux/audio/audio_system_pulse.h"

#include "platform/linux/audio/audio_devices_pulse.h"
#include "platform/linux/audio/audio_input_engine_pulse.h"
#include "platform/linux/audio/system_audio_tap_pulse.h"

namespace korvane::platform {

AudioSystemPulse::AudioSystemPulse() : devices_(std::make_unique<AudioDevicesPulse>()) {}

AudioSystemPulse::~AudioSystemPulse() = default;

std::unique_ptr<AudioInputEngine> AudioSystemPulse::makeInputEngine() {
    return std::make_unique<AudioInputEnginePulse>();
}

std::unique_ptr<SystemAudioTap> AudioSystemPulse::makeSystemAudioTap() {
    return std::make_unique<SystemAudioTapPulse>();
}

}  // namespace korvane::platform
