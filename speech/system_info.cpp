#include "speech/system_info.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/linux/host_info_procfs.h"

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

std::optional<std::uint64_t> statusMemoryBytes(std::string_view statusText, std::string_view key) {
    std::istringstream lines{std::string(statusText)};
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':')
            continue;
        std::istringstream fields(line.substr(key.size() + 1));
        std::uint64_t amount = 0;
        std::string unit;
        if (!(fields >> amount))
            return std::nullopt;
        fields >> unit;
        if (unit == "kB")
            return amount * 1024;
        return unit.empty() ? std::optional(amount) : std::nullopt;
    }
    return std::nullopt;
}

namespace {

std::optional<std::uint64_t> readOwnStatus(std::string_view key) {
    std::ifstream file("/proc/self/status");
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return statusMemoryBytes(text.str(), key);
}

}  // namespace

std::optional<std::uint64_t> residentMemoryBytes() {
    return readOwnStatus("VmRSS");
}

std::optional<std::uint64_t> peakResidentMemoryBytes() {
    return readOwnStatus("VmHWM");
}

}  // namespace SystemInfo

SystemInfoReporter& SystemInfoReporter::shared() {
    static auto* host = new platform::HostInfoProcfs();
    static auto* reporter = new SystemInfoReporter(*host);
    return *reporter;
}

void SystemInfoReporter::logOnce(const AppLogger& logger) {
    std::lock_guard lock(mutex_);
    if (didLog_)
        return;
    didLog_ = true;
    logger.info("Host environment: " + SystemInfo::summary(host_));
}

}  // namespace korvane::speech
