#include "platform/sim/system/host_info_sim.h"

namespace korvane::platform {

HostFacts HostInfoSim::defaultFacts() {
    HostFacts facts;
    facts.osName = "Debian GNU/Linux 12 (bookworm)";
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.cpuName = "Intel(R) Core(TM) i7-1165G7 @ 2.80GHz";
    facts.machineModel = "ThinkPad X1 Carbon Gen 9";
    facts.physicalMemoryBytes = std::uint64_t{16} << 30;
    facts.processorCount = 8;
    facts.activeProcessorCount = 8;
    return facts;
}

ProcessMemory HostInfoSim::defaultProcessMemory() {
    return {std::uint64_t{200} << 20, std::uint64_t{256} << 20};
}

}  // namespace korvane::platform
