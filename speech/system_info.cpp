#include "speech/system_info.h"

#include <fmt/core.h>

#include "speech/speech_environment.h"

namespace korvane::speech {

namespace SystemInfo {

std::string_view buildArchitecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64";
#else
    return "unknown";
#endif
}

std::string formatMemory(std::uint64_t bytes) {
    static constexpr const char* kUnits[] = {"bytes", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text + " " + kUnits[unit];
}

std::string summary(const platform::HostInfo& host) {
    const platform::HostFacts facts = host.facts();
    std::string chip = "UnknownChip";
    if (facts.cpuName && !facts.cpuName->empty())
        chip = *facts.cpuName;
    else if (!facts.machineModel.empty() && facts.machineModel != "Unknown")
        chip = facts.machineModel;
    const std::string memory =
        facts.physicalMemoryBytes ? formatMemory(*facts.physicalMemoryBytes) : "unknown";
    return fmt::format("{}, arch={}, chip={}, cores={}/{}, mem={}, rosetta=false",
                       facts.osVersionText(), buildArchitecture(), chip, facts.activeProcessorCount,
                       facts.processorCount, memory);
}

std::optional<std::uint64_t> residentMemoryBytes() {
    const auto host = speechHostInfo();
    return host ? (*host)->processMemory().residentBytes : std::nullopt;
}

std::optional<std::uint64_t> peakResidentMemoryBytes() {
    const auto host = speechHostInfo();
    return host ? (*host)->processMemory().peakResidentBytes : std::nullopt;
}

}  // namespace SystemInfo

SystemInfoReporter& SystemInfoReporter::shared() {
    if (SystemInfoReporter* installed = speechEnvironment().systemInfoReporter)
        return *installed;
    static auto* reporter = new SystemInfoReporter();
    return *reporter;
}

void SystemInfoReporter::logOnce(const AppLogger& logger) {
    std::lock_guard lock(mutex_);
    if (didLog_)
        return;
    const platform::HostInfo* host = host_;
    if (!host) {
        const auto installed = speechHostInfo();
        if (!installed)
            return;
        host = *installed;
    }
    didLog_ = true;
    logger.info("Host environment: {}", SystemInfo::summary(*host));
}

}  // namespace korvane::speech
