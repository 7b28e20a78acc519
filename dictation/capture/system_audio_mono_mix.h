#pragma once

// The mono block of one system-audio IO cycle: the mean of the channels of 32-bit float samples,
// interleaved or one buffer per channel. Other sample types give no block. A channel buffer that
// holds fewer samples than the first one is read only as far as it goes: frames past its end are
// the mean of the channels that have them. Pure; safe from any thread.

#include <optional>

#include "dictation/capture/audio_samples.h"
#include "platform/audio/audio_buffer.h"

namespace korvane {

std::optional<SampleBlock> systemAudioMonoBlock(const platform::AudioBufferList& buffers,
                                                const platform::AudioStreamFormat& format);

}  // namespace korvane
