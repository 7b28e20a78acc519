#pragma once

// HostInfoProcfs: host facts from the files Linux keeps them in, under a root folder ("/" in
// the program, a fixture folder in tests):
//   OS name         etc/os-release PRETTY_NAME (else usr/lib/os-release; else NAME VERSION;
//                   else "Linux")
//   kernel release  proc/sys/kernel/osrelease (the value uname reports); under "/" uname itself
//                   when that file cannot be read
//   CPU name        proc/cpuinfo "model name"
//   machine model   sys/class/dmi/id/product_name, else sys/firmware/devicetree/base/model,
//                   else "Unknown"
//   memory          proc/meminfo MemTotal
//   processors      sys/devices/system/cpu/present and .../online (CPU lists such as "0-3,6"),
//                   else the "processor" entries of proc/cpuinfo
//   process memory  proc/self/status VmRSS (resident) and VmHWM (peak resident)

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/system/host_info.h"

namespace korvane::platform {

class HostInfoProcfs final : public HostInfo {
public:
    explicit HostInfoProcfs(std::filesystem::path root = "/") : root_(std::move(root)) {}

    HostFacts facts() const override;
    ProcessMemory processMemory() const override;

private:
    std::filesystem::path root_;
};

// The value of a "Key:   1234 kB" line of /proc/<pid>/status text, in bytes.
std::optional<std::uint64_t> statusMemoryBytes(std::string_view statusText, std::string_view key);

}  // namespace korvane::platform
