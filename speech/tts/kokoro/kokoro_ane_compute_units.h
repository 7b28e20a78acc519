#pragma once

// KokoroAneComputeUnits: the compute units each of the seven Kokoro stage models is loaded with,
// its presets, and the default that depends on the operating system's version: below major
// version 27 the Noise and Tail stages go to the GPU (aneTailGpu), from 27 on to the CPU
// (aneTailCpu); the other five ask for the Neural Engine. The request is kept and logged by the
// model runtime, which runs everything on the CPU here.
//
// The version is the host's kernel release read as "major.minor" (a Linux kernel is 6.x, so
// Linux always takes aneTailGpu). Pure values; any thread.

#include <optional>

#include "platform/ml/model_configuration.h"
#include "speech/tts/frontend/tts_compute_unit_preset.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech {

struct OperatingSystemVersion {
    int major = 0;
    int minor = 0;
    bool operator==(const OperatingSystemVersion&) const = default;
};

// "26.4.0" and "6.1.0-18-amd64" give 26.4 and 6.1; none when the text does not start with digits.
std::optional<OperatingSystemVersion> parseOperatingSystemVersion(std::string_view release);
// The installed host's version; none when no host is installed or its release does not parse.
std::optional<OperatingSystemVersion> hostOperatingSystemVersion();

struct KokoroAneComputeUnits {
    using Units = platform::ml::ComputeUnits;

    Units albert = Units::cpuAndNeuralEngine;
    Units postAlbert = Units::cpuAndNeuralEngine;
    Units alignment = Units::cpuAndNeuralEngine;
    Units prosody = Units::cpuAndNeuralEngine;
    Units noise = Units::cpuAndGPU;
    Units vocoder = Units::cpuAndNeuralEngine;
    Units tail = Units::cpuAndGPU;

    static KokoroAneComputeUnits allAne();
    static KokoroAneComputeUnits cpuAndGpu();
    static KokoroAneComputeUnits cpuOnly();
    static KokoroAneComputeUnits aneTailGpu();
    static KokoroAneComputeUnits aneTailCpu();
    // aneTailGpu below major version 27 (and when the version is unknown), else aneTailCpu.
    static KokoroAneComputeUnits defaultFor(std::optional<OperatingSystemVersion> version);
    // defaultFor(the host's version).
    static KokoroAneComputeUnits defaultUnits();
    static KokoroAneComputeUnits fromPreset(
        TtsComputeUnitPreset preset,
        std::optional<OperatingSystemVersion> version = hostOperatingSystemVersion());

    Units forStage(KokoroAneStage stage) const;

    bool operator==(const KokoroAneComputeUnits&) const = default;
};

}  // namespace korvane::speech
