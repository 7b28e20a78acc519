#pragma once

// SystemInfo: a one-line description of the host that every model loader logs once per process,
// and two readings of the process's memory use. Both come from the platform's host-info port (on
// Linux: /etc/os-release, /proc and sysconf), the installed one (speech_environment.h) where no
// host is passed. Pure reads, safe from any thread.
//
// SystemInfoReporter: writes the host line once per process, whichever engine asks first.
// Thread-safe: concurrent callers are serialised and exactly one line is written.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/host_info.h"
#include "speech/app_logger.h"

namespace korvane::speech {

namespace SystemInfo {

// "<OS name and kernel>, arch=<build architecture>, chip=<processor name, else machine model, else
// UnknownChip>, cores=<online>/<present>, mem=<physical memory, e.g. 16 GB>, rosetta=false".
// Nothing on Linux translates the program's instructions, so rosetta is always false.
std::string summary(const platform::HostInfo& host);

// The architecture the program was built for: "x86_64", "arm64" or "unknown".
std::string_view buildArchitecture();

// A byte count in memory style: binary multiples with the units KB, MB, GB, TB, one decimal at
// most ("16 GB", "15.5 GB", "512 MB").
std::string formatMemory(std::uint64_t bytes);

// Resident and peak resident memory of this process, or none when they cannot be read or no
// host is installed.
std::optional<std::uint64_t> residentMemoryBytes();
std::optional<std::uint64_t> peakResidentMemoryBytes();

}  // namespace SystemInfo

class SystemInfoReporter {
public:
    explicit SystemInfoReporter(const platform::HostInfo& host) : host_(&host) {}

    // The process-wide reporter: the installed one (speech_environment.h), else one over the
    // installed host, made on first use.
    static SystemInfoReporter& shared();

    // Logs "Host environment: " + summary at info on `logger` the first time; later calls do
    // nothing. Without a host (none passed and none installed) nothing is logged yet.
    void logOnce(const AppLogger& logger);

private:
    SystemInfoReporter() = default;

    const platform::HostInfo* host_ = nullptr;
    std::mutex mutex_;
    bool didLog_ = false;
};

}  // namespace korvane::speech
