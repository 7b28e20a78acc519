#pragma once

// CohereAsrConfig: the Cohere recogniser's fixed constants. MelSpec holds the front end's: with
// the 16 kHz input they make 100 frames per second, and the encoder takes exactly 128 bands of
// 3500 frames (35 s).

#include <cstdint>

#include "speech/asr/cohere/cohere_mel_spectrogram.h"

namespace korvane::speech::CohereAsrConfig {

inline constexpr std::int64_t sampleRate = 16000;

namespace MelSpec {
inline constexpr std::int64_t nFFT = 512;
inline constexpr std::int64_t hopLength = 160;
inline constexpr std::int64_t nMels = 128;
inline constexpr float fMin = 0.0f;
inline constexpr float fMax = 8000.0f;
inline constexpr float preemph = 0.97f;
// The encoder's own choices within the constants above: a 25 ms window, the power spectrum, a
// guard of 2^-24 and a small epsilon.
inline constexpr std::int64_t winLength = 400;
inline constexpr float magPower = 2.0f;
inline constexpr float logZeroGuard = 5.9604645e-8f;
inline constexpr float cmvnEpsilon = 1e-5f;
// The frames one encoder pass takes.
inline constexpr std::int64_t encoderFrames = 3500;

inline CohereMelSpectrogram::Config config() {
    return {sampleRate, winLength, hopLength, nMels,        fMin,
            fMax,       preemph,   magPower,  logZeroGuard, cmvnEpsilon};
}
}  // namespace MelSpec

}  // namespace korvane::speech::CohereAsrConfig
