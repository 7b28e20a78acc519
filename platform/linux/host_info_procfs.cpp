#include "platform/linux/host_info_procfs.h"

#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/linux/files/internal/procfs_counters.h"
#include "platform/linux/shell_assignment.h"

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {

// The kernel's files here are a few kilobytes (cpuinfo a few hundred on large machines); a
// fixture's or a damaged one is read no further than that.
constexpr std::size_t kHostFileLimit = 4 << 20;

std::optional<std::string> readText(const fs::path& path) {
    return procfs::readSmallFile(path, kHostFileLimit);
}

std::string trimmed(std::string_view text) {
    // Device-tree strings end in a zero byte; sysfs and procfs values in a line feed.
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first);
    while (!text.empty() &&
           (kSpace.find(text.back()) != std::string_view::npos || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<std::string> readTrimmed(const fs::path& path) {
    auto text = readText(path);
    if (!text)
        return std::nullopt;
    auto value = trimmed(*text);
    if (value.empty())
        return std::nullopt;
    return value;
}

std::string osName(const fs::path& root) {
    for (const char* candidate : {"etc/os-release", "usr/lib/os-release"}) {
        std::ifstream in(root / candidate);
        if (!in)
            continue;
        ShellVariables fields;
        std::string line;
        while (std::getline(in, line)) {
            if (auto assignment = parseShellAssignment(line)) {
                fields[assignment->name] = assignment->value;
            }
        }
        if (auto pretty = fields.find("PRETTY_NAME");
            pretty != fields.end() && !pretty->second.empty()) {
            return pretty->second;
        }
        if (auto name = fields.find("NAME"); name != fields.end() && !name->second.empty()) {
            auto version = fields.find("VERSION");
            return version != fields.end() && !version->second.empty()
                       ? name->second + " " + version->second
                       : name->second;
        }
    }
    return "Linux";
}

std::string kernelRelease(const fs::path& root) {
    if (auto release = readTrimmed(root / "proc/sys/kernel/osrelease"))
        return *release;
    struct utsname names {};
    if (root == "/" && ::uname(&names) == 0)
        return names.release;
    return {};
}

// The value of the first "<field> : value" line of a colon-separated proc file.
std::optional<std::string> procField(const std::string& content, std::string_view field) {
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        if (trimmed(std::string_view(line).substr(0, colon)) != field)
            continue;
        auto value = trimmed(std::string_view(line).substr(colon + 1));
        if (!value.empty())
            return value;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> memoryBytes(const fs::path& root) {
    const auto meminfo = readText(root / "proc/meminfo");
    if (!meminfo)
        return std::nullopt;
    const auto total = procField(*meminfo, "MemTotal");  // "16318540 kB"
    if (!total)
        return std::nullopt;
    std::uint64_t kibibytes = 0;
    const auto [end, error] =
        std::from_chars(total->data(), total->data() + total->size(), kibibytes);
    if (error != std::errc() || end == total->data())
        return std::nullopt;
    return kibibytes * 1024;
}

// The processors a kernel CPU list names; 0 when it is missing or malformed.
unsigned cpuListCount(const fs::path& path) {
    const auto list = readTrimmed(path);
    return list ? static_cast<unsigned>(procfs::parseCpuList(*list).size()) : 0;
}

unsigned cpuinfoProcessorCount(const std::string& cpuinfo) {
    std::istringstream in(cpuinfo);
    std::string line;
    unsigned count = 0;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos &&
            trimmed(std::string_view(line).substr(0, colon)) == "processor") {
            ++count;
        }
    }
    return count;
}

}  // namespace

HostFacts HostInfoProcfs::facts() const {
    HostFacts facts;
    facts.osName = osName(root_);
    facts.kernelRelease = kernelRelease(root_);

    const std::string cpuinfo = readText(root_ / "proc/cpuinfo").value_or("");
    facts.cpuName = procField(cpuinfo, "model name");

    if (auto model = readTrimmed(root_ / "sys/class/dmi/id/product_name")) {
        facts.machineModel = *model;
    } else if (auto treeModel = readTrimmed(root_ / "sys/firmware/devicetree/base/model")) {
        facts.machineModel = *treeModel;
    } else {
        facts.machineModel = "Unknown";
    }

    facts.physicalMemoryBytes = memoryBytes(root_);

    const unsigned fromCpuinfo = cpuinfoProcessorCount(cpuinfo);
    const unsigned present = cpuListCount(root_ / "sys/devices/system/cpu/present");
    const unsigned online = cpuListCount(root_ / "sys/devices/system/cpu/online");
    facts.processorCount = std::max(1u, present ? present : fromCpuinfo);
    facts.activeProcessorCount = std::max(1u, online ? online : fromCpuinfo);
    facts.activeProcessorCount = std::min(facts.activeProcessorCount, facts.processorCount);
    return facts;
}

ProcessMemory HostInfoProcfs::processMemory() const {
    const auto status = readText(root_ / "proc/self/status");
    if (!status)
        return {};
    return {statusMemoryBytes(*status, "VmRSS"), statusMemoryBytes(*status, "VmHWM")};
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

}  // namespace korvane::platform
