#pragma once

// makeAnalyzerBuffer: one block of 16 kHz mono float samples in the platform analyser's input
// format. The samples are taken as they are when the formats agree; otherwise they are resampled
// with a converter made for this call alone, so nothing carries from one block to the next.

#include <optional>
#include <span>
#include <vector>

#include "platform/audio/speech_analyzer.h"

namespace korvane {

// None when the block cannot be converted: a target of other than one channel or an unusable
// rate, a conversion error, or a sample count or converted capacity (rate ratio times the count,
// plus 1024 frames of headroom) that does not fit the 32-bit frame counts of an audio buffer.
std::optional<std::vector<float>> makeAnalyzerBuffer(std::span<const float> samples,
                                                     const platform::SpeechAudioFormat& format);

}  // namespace korvane
