#pragma once

// HostInfoSim: host facts fixed by the test. Safe from any thread.

#include "platform/host_info.h"

namespace korvane::platform {

class HostInfoSim final : public HostInfo {
public:
    explicit HostInfoSim(HostFacts facts = defaultFacts()) : facts_(std::move(facts)) {}

    HostFacts facts() const override { return facts_; }

    // A plausible machine: Debian 12 on an 8-core x86 laptop with 16 GiB.
    static HostFacts defaultFacts();

private:
    HostFacts facts_;
};

}  // namespace korvane::platform
