// libFuzzer target for the readers of the kernel's counter files (/proc and /sys) that the system
// monitor and the host facts read: the bytes are split among a CPU list, /proc/stat, /proc/meminfo
// with its pressure file and /proc/net/dev. Nothing may crash, hang or grow without bound: a CPU
// list names at most the kernel's processors, each below that count, and /proc/stat gives as many
// cores at most. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/linux/files/internal/procfs_counters.h"

using namespace korvane::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string cpuList = input.ConsumeRandomLengthString(256);
    const auto cpus = procfs::parseCpuList(cpuList);
    if (cpus.size() > procfs::kMostCpus) {
        std::fprintf(stderr, "a CPU list of %zu processors\n", cpus.size());
        std::abort();
    }
    for (const std::size_t cpu : cpus) {
        if (cpu >= procfs::kMostCpus) {
            std::fprintf(stderr, "a CPU list names processor %zu\n", cpu);
            std::abort();
        }
    }
    const std::string stat = input.ConsumeRandomLengthString(1 << 16);
    if (procfs::parseStat(stat).cores.size() > procfs::kMostCpus)
        std::abort();
    const std::string meminfo = input.ConsumeRandomLengthString(1 << 16);
    const std::string pressure = input.ConsumeRandomLengthString(1024);
    const std::uint64_t pageSize = input.ConsumeIntegral<std::uint64_t>();
    (void)procfs::parseMemory(meminfo, pressure, pageSize);
    (void)procfs::parseNetDev(input.ConsumeRemainingBytesAsString());
    return 0;
}
