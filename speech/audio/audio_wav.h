#pragma once

// AudioWAV: encodes mono float samples as the bytes of a 16-bit PCM WAV file (the canonical
// 44-byte header, then one little-endian int16 per sample). Full scale is ±32767; values past ±1
// are clipped and not-a-number becomes 32767. Optional peak normalisation divides every sample by
// the largest magnitude first. No state, safe from any thread.
//
// The header's size and rate fields are 32-bit: a sample rate that is not finite and positive, or
// a rate, byte rate or size that does not fit its field, is the error "wav-too-large" /
// "wav-invalid-rate" rather than a header that wraps around.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct AudioWAV {
    static Result<std::vector<std::uint8_t>> data(std::span<const float> samples, double sampleRate,
                                                  bool normalize);

    // The data chunk's byte count for `sampleCount` samples, when the RIFF size (36 + it) fits
    // its 32-bit field.
    static Result<std::uint32_t> dataSize(std::size_t sampleCount);
};

}  // namespace korvane::speech
