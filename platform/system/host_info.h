#pragma once

// HostInfo: facts about the machine for support details and diagnostics: the operating system,
// the processor, the machine model, memory and processor counts; and the memory this process uses.
// Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace korvane::platform {

struct HostFacts {
    // The distribution's name and version ("Debian GNU/Linux 12 (bookworm)").
    std::string osName;
    // The kernel release ("6.1.0-18-amd64"); empty when unknown.
    std::string kernelRelease;
    // The processor's marketing name; none when the system does not say.
    std::optional<std::string> cpuName;
    // The machine's product name; "Unknown" when the system does not say.
    std::string machineModel;
    std::optional<std::uint64_t> physicalMemoryBytes;
    // Processors present, and those online now; at least 1 each.
    unsigned processorCount = 1;
    unsigned activeProcessorCount = 1;

    // "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64".
    std::string osVersionText() const;

    bool operator==(const HostFacts&) const = default;
};

// The memory this process holds now and the most it has held; none where the system does not say.
struct ProcessMemory {
    std::optional<std::uint64_t> residentBytes;
    std::optional<std::uint64_t> peakResidentBytes;

    bool operator==(const ProcessMemory&) const = default;
};

class HostInfo {
public:
    virtual ~HostInfo() = default;
    // Reads the facts now.
    virtual HostFacts facts() const = 0;
    // Reads this process's memory use now.
    virtual ProcessMemory processMemory() const = 0;
};

}  // namespace korvane::platform
