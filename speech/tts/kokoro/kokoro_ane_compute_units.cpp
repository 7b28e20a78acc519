#include "speech/tts/kokoro/kokoro_ane_compute_units.h"

#include <charconv>

#include "platform/system/host_info.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace {

using Units = platform::ml::ComputeUnits;

KokoroAneComputeUnits kokoroUnitsUniform(Units main, Units tailStages) {
    return {main, main, main, main, tailStages, main, tailStages};
}

std::optional<int> kokoroUnitsLeadingNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace

std::optional<OperatingSystemVersion> parseOperatingSystemVersion(std::string_view release) {
    const auto major = kokoroUnitsLeadingNumber(release);
    if (!major)
        return std::nullopt;
    OperatingSystemVersion version{*major, 0};
    if (release.starts_with('.')) {
        release.remove_prefix(1);
        version.minor = kokoroUnitsLeadingNumber(release).value_or(0);
    }
    return version;
}

std::optional<OperatingSystemVersion> hostOperatingSystemVersion() {
    auto host = speechHostInfo();
    if (!host)
        return std::nullopt;
    return parseOperatingSystemVersion((*host)->facts().kernelRelease);
}

KokoroAneComputeUnits KokoroAneComputeUnits::allAne() {
    return kokoroUnitsUniform(Units::cpuAndNeuralEngine, Units::cpuAndNeuralEngine);
}
KokoroAneComputeUnits KokoroAneComputeUnits::cpuAndGpu() {
    return kokoroUnitsUniform(Units::cpuAndGPU, Units::cpuAndGPU);
}
KokoroAneComputeUnits KokoroAneComputeUnits::cpuOnly() {
    return kokoroUnitsUniform(Units::cpuOnly, Units::cpuOnly);
}
KokoroAneComputeUnits KokoroAneComputeUnits::aneTailGpu() {
    return kokoroUnitsUniform(Units::cpuAndNeuralEngine, Units::cpuAndGPU);
}
KokoroAneComputeUnits KokoroAneComputeUnits::aneTailCpu() {
    return kokoroUnitsUniform(Units::cpuAndNeuralEngine, Units::cpuOnly);
}

KokoroAneComputeUnits KokoroAneComputeUnits::defaultFor(
    std::optional<OperatingSystemVersion> version) {
    return version && version->major >= 27 ? aneTailCpu() : aneTailGpu();
}

KokoroAneComputeUnits KokoroAneComputeUnits::defaultUnits() {
    return defaultFor(hostOperatingSystemVersion());
}

KokoroAneComputeUnits KokoroAneComputeUnits::fromPreset(
    TtsComputeUnitPreset preset, std::optional<OperatingSystemVersion> version) {
    switch (preset) {
        case TtsComputeUnitPreset::defaultPreset:
            return defaultFor(version);
        case TtsComputeUnitPreset::allAne:
            return allAne();
        case TtsComputeUnitPreset::cpuAndGpu:
            return cpuAndGpu();
        case TtsComputeUnitPreset::cpuOnly:
            return cpuOnly();
        case TtsComputeUnitPreset::aneTailGpu:
            return aneTailGpu();
    }
    return defaultFor(version);
}

Units KokoroAneComputeUnits::forStage(KokoroAneStage stage) const {
    switch (stage) {
        case KokoroAneStage::albert:
            return albert;
        case KokoroAneStage::postAlbert:
            return postAlbert;
        case KokoroAneStage::alignment:
            return alignment;
        case KokoroAneStage::prosody:
            return prosody;
        case KokoroAneStage::noise:
            return noise;
        case KokoroAneStage::vocoder:
            return vocoder;
        case KokoroAneStage::tail:
            return tail;
    }
    return albert;
}

}  // namespace korvane::speech
