#pragma once

// The synthetic speech encoder of ml_synthetic_encoder_bench: a compiled model folder generated at
// run time into a private temporary folder. model.mil holds a 512-wide conformer-style encoder
// (two stride-2 convolutions subsampling 80 mel bins by 4 in time, a projection, then 17 blocks of
// half feed-forward, 8-head self-attention, a convolution module with a 31-tap depthwise
// convolution, half feed-forward and layer norm) and weights/weight.bin ~106 M generated fp16
// parameters (fixed seed: every run generates the same model). The program computes in fp16 as
// converted models do (fp32 in and out). Benchmark code only.

#include <cstdint>
#include <filesystem>

namespace korvane::bench {

// Input: 10 s of 10 ms mel frames, [1, 1, kMelFrames, kMelBins] fp32.
inline constexpr int kMelBins = 80;
inline constexpr int kMelFrames = 1000;
inline constexpr double kAudioSeconds = kMelFrames / 100.0;

struct SyntheticEncoder {
    std::filesystem::path root;    // the temporary folder (the caller removes it)
    std::filesystem::path folder;  // Encoder.mlmodelc inside it
    std::uint64_t weightBytes = 0;
    std::uint64_t parameters = 0;
    // Floating-point operations of one pass: two per multiply-add of the linear layers,
    // convolutions and attention products (the elementwise ops are left out).
    std::uint64_t flops = 0;
};

// Writes the model folder; an empty `root` when the temporary folder cannot be made.
SyntheticEncoder generateSyntheticEncoder();

}  // namespace korvane::bench
