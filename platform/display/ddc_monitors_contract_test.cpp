// The DDC monitors port's contract, over the sim and over i2c-dev: the adapter reads a fixture
// tree of the kernel's DRM connectors whose bus has no device node, as on a machine without
// access to its monitors' lines (this machine has no monitor to answer).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/display/ddc_monitors.h"
#include "platform/linux/display/ddc_monitors_i2c.h"
#include "platform/sim/display/ddc_monitors_sim.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
namespace ddc_monitors_contract {

using namespace std::chrono_literals;

// Runs the main queue until `condition` holds, up to the event deadline.
template <class Condition>
bool runMainQueueUntil(ManualScheduler& mainQueue, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        mainQueue.runPending();
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    DdcMonitors& port() { return monitors; }
    template <class Condition>
    bool eventually(Condition condition) {
        return runMainQueueUntil(mainQueue, condition);
    }

    ManualScheduler mainQueue;
    DdcMonitorsSim monitors{mainQueue};
};

struct I2cBackend {
    static constexpr const char* kName = "I2c";
    I2cBackend() {
        std::filesystem::create_directories(drm.path() / "card0-HDMI-A-1");
        std::filesystem::create_symlink("../../../i2c-4", drm.path() / "card0-HDMI-A-1" / "ddc");
    }
    DdcMonitors& port() { return monitors; }
    template <class Condition>
    bool eventually(Condition condition) {
        return runMainQueueUntil(mainQueue, condition);
    }

    ManualScheduler mainQueue;
    korvane::testing::TempFolder drm;
    korvane::testing::TempFolder devices;
    DdcMonitorsI2c monitors{mainQueue, drm.path(), devices.path()};
};

template <class Backend>
class DdcMonitorsContractTest : public testing::PortContractTest<Backend> {};

using Backends = ::testing::Types<SimBackend, I2cBackend>;
TYPED_TEST_SUITE(DdcMonitorsContractTest, Backends, testing::BackendNames);

TYPED_TEST(DdcMonitorsContractTest, AMonitorThatCannotBeReachedGivesNoLinkOnTheMainQueue) {
    for (const char* output : {"HDMI-1", "DP-9", ""}) {
        bool answered = false;
        std::shared_ptr<DdcLink> link;
        this->port().open(3, output, [&](std::shared_ptr<DdcLink> given) {
            answered = true;
            link = std::move(given);
        });
        // Never inside the call: the caller marks the display as being asked first.
        EXPECT_FALSE(answered) << output;
        ASSERT_TRUE(this->backend().eventually([&] { return answered; })) << output;
        EXPECT_EQ(link, nullptr) << output;
    }
}

}  // namespace ddc_monitors_contract
}  // namespace korvane::platform
