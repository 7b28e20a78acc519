#pragma once

// StyleTTS2Constants: the fixed numbers the StyleTTS2 back end shares: the output sample rate, the
// token lengths of its BERT and diffusion-sampler models, the reference mel settings, the style
// sizes and mixing defaults, and the diffusion noise schedule. Compile-time values.

#include <array>
#include <cstdint>

namespace korvane::speech::StyleTTS2Constants {

// Hz, of the reference audio the mel extractor reads and of the synthesized samples.
inline constexpr int sampleRate = 24000;
// Samples cut from the end of every synthesized waveform.
inline constexpr int trailingTrimSamples = 50;
// Token length of the unbucketed BERT and sampler models: requests of up to 57 ids use them.
inline constexpr int baseTokenLength = 57;
// Token lengths of the bucketed BERT and sampler models, ascending.
inline constexpr std::array<int, 3> tokenBuckets{64, 128, 256};
// The largest bucket less the leading pad: the longest phoneme text one chunk may hold.
inline constexpr int maxTokens = tokenBuckets.back() - 1;

// The reference mel: the filter bank is laid out for 16 kHz (upper edge 8 kHz) although the audio
// is at 24 kHz.
inline constexpr int melSampleRate = 16000;
inline constexpr int nFFT = 2048;
inline constexpr int winLength = 1200;
inline constexpr int hopLength = 300;
inline constexpr int nMels = 80;
inline constexpr float logEps = 1e-5f;
inline constexpr float melMean = -4.0f;
inline constexpr float melStd = 4.0f;

// The style diffusion's noise schedule.
inline constexpr int diffusionSteps = 5;
inline constexpr double sigmaMin = 0.0001;
inline constexpr double sigmaMax = 3.0;
inline constexpr double rho = 9.0;

// Weights of the sampled style in the acoustic and the prosodic half of the mixed style.
inline constexpr float defaultAlpha = 0.3f;
inline constexpr float defaultBeta = 0.7f;
inline constexpr int styleDim = 256;
inline constexpr int styleHalfDim = 128;

}  // namespace korvane::speech::StyleTTS2Constants
