#pragma once

// HostInfoSim: host facts fixed by the test. Safe from any thread.

#include "platform/system/host_info.h"

namespace korvane::platform {

class HostInfoSim final : public HostInfo {
public:
    explicit HostInfoSim(HostFacts facts = defaultFacts(),
                         ProcessMemory memory = defaultProcessMemory())
        : facts_(std::move(facts)), memory_(memory) {}

    HostFacts facts() const override { return facts_; }
    ProcessMemory processMemory() const override { return memory_; }

    // A plausible machine: Debian 12 on an 8-core x86 laptop with 16 GiB.
    static HostFacts defaultFacts();
    // 200 MiB resident, 256 MiB at the peak.
    static ProcessMemory defaultProcessMemory();

private:
    HostFacts facts_;
    ProcessMemory memory_;
};

}  // namespace korvane::platform
