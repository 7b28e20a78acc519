#pragma once

// How PulseAudio's descriptions of sources and sinks map onto the audio ports' terms: sample
// formats, and how an output plays its sound (transport, headphones). Pure functions. Linux
// adapter code only.

#include <pulse/sample.h>

#include <optional>

#include "platform/audio/audio_buffer.h"
#include "platform/audio/audio_devices.h"
#include "platform/linux/audio/pulse_introspection.h"

namespace korvane::platform {

// The sample type a record stream asks for: a device's own 32-bit float or 16-bit samples as they
// are; any other encoding as 32-bit float, which the server converts to without resampling.
AudioSampleType captureSampleType(pa_sample_format_t deviceFormat);
pa_sample_format_t pulseSampleFormat(AudioSampleType type);
// The format a record stream of the device would deliver: its own rate and channels.
AudioStreamFormat captureFormat(const pa_sample_spec& deviceSpec);

// Bluetooth by its API or bus, USB by bus, HDMI or DisplayPort by the active port, a sound card on
// the PCI bus as built in, a sink with no hardware behind it (null, combined, filter) as virtual.
AudioTransport sinkTransport(const PulseSink& sink);
// Whether the active port plays to headphones or a headset; absent when the sink has no ports.
std::optional<bool> sinkPlaysToHeadphones(const PulseSink& sink);

}  // namespace korvane::platform
