// The host-info port's contract, over the sim and over /proc and /sys: of this machine, and of a
// machine that tells nothing (an empty root), where every fact falls back.

#include <gtest/gtest.h>

#include "platform/linux/host_info_procfs.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/system/host_info.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace host_info_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    HostInfo& port() { return info; }

    HostInfoSim info;
};

struct ProcfsBackend {
    static constexpr const char* kName = "Procfs";
    HostInfo& port() { return info; }

    HostInfoProcfs info;
};

struct ProcfsEmptyRootBackend {
    static constexpr const char* kName = "ProcfsEmptyRoot";
    HostInfo& port() { return info; }

    testing::TempFolder root;
    HostInfoProcfs info{root.path()};
};

template <class Backend>
using HostInfoContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, ProcfsBackend, ProcfsEmptyRootBackend>;
TYPED_TEST_SUITE(HostInfoContractTest, Backends, testing::BackendNames);

TYPED_TEST(HostInfoContractTest, FactsAreAlwaysFitToShow) {
    const HostFacts facts = this->port().facts();
    EXPECT_FALSE(facts.osName.empty());
    EXPECT_FALSE(facts.machineModel.empty()) << "\"Unknown\" when the system does not say";
    EXPECT_NE(facts.cpuName, std::optional<std::string>("")) << "absent, not empty";
    EXPECT_NE(facts.physicalMemoryBytes, std::optional<std::uint64_t>(0)) << "absent, not zero";
    EXPECT_GE(facts.processorCount, 1u);
    EXPECT_GE(facts.activeProcessorCount, 1u);
    EXPECT_LE(facts.activeProcessorCount, facts.processorCount);
    EXPECT_TRUE(facts.osVersionText().starts_with(facts.osName));
    EXPECT_EQ(facts.osVersionText().find("kernel") != std::string::npos,
              !facts.kernelRelease.empty());
}

TYPED_TEST(HostInfoContractTest, ProcessMemoryIsAbsentOrPlausible) {
    const ProcessMemory memory = this->port().processMemory();
    EXPECT_NE(memory.residentBytes, std::optional<std::uint64_t>(0)) << "absent, not zero";
    if (memory.residentBytes && memory.peakResidentBytes) {
        EXPECT_LE(*memory.residentBytes, *memory.peakResidentBytes) << "the peak is the most held";
    }
}

}  // namespace host_info_contract
}  // namespace korvane::platform
