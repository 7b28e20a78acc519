// The network-path port's contract, over the sim and over D-Bus: the adapter reads a NetworkManager
// stand-in of the test's own on a private bus.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/linux/dbus/network_path_networkmanager.h"
#include "platform/sim/system/network_path_sim.h"
#include "platform/system/network_path.h"
#include "platform/testing/bus/network_manager_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace network_path_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    NetworkPathMonitor& port() { return monitor; }
    template <class Condition>
    bool eventually(Condition condition) {
        return condition();
    }
    void setExpensive(bool expensive) { monitor.setPath({expensive, false}); }

    NetworkPathMonitorSim monitor;
};

struct NetworkManagerBackend {
    static constexpr const char* kName = "NetworkManager";
    NetworkManagerBackend() {
        testing::coreApplication();
        if (bus.address().empty())
            return;
        service = std::make_unique<testing::NetworkManagerStandIn>(
            bus.address(), testing::NetworkManagerStandIn::no);
        monitor = std::make_unique<NetworkPathMonitorNetworkManager>(bus.address());
    }
    std::string problem() const {
        if (!service)
            return "dbus-daemon could not be started";
        return service->ready() ? "" : "the NetworkManager stand-in could not take its name";
    }
    NetworkPathMonitor& port() { return *monitor; }
    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    void setExpensive(bool expensive) {
        service->setMetered(expensive ? testing::NetworkManagerStandIn::yes
                                      : testing::NetworkManagerStandIn::no);
    }

    testing::PrivateSessionBus bus;
    std::unique_ptr<testing::NetworkManagerStandIn> service;
    std::unique_ptr<NetworkPathMonitorNetworkManager> monitor;
};

template <class Backend>
class NetworkPathContractTest : public testing::PortContractTest<Backend> {};

using Backends = ::testing::Types<SimBackend, NetworkManagerBackend>;
TYPED_TEST_SUITE(NetworkPathContractTest, Backends, testing::BackendNames);

TYPED_TEST(NetworkPathContractTest, WatchersHearThePathAndEachChangeUntilTheyStop) {
    std::vector<NetworkPath> first;
    std::vector<NetworkPath> second;
    auto firstWatch = this->port().watch([&](NetworkPath path) { first.push_back(path); });
    ASSERT_TRUE(this->backend().eventually([&] { return first.size() == 1; }));
    EXPECT_EQ(first.front(), (NetworkPath{false, false}));

    this->backend().setExpensive(true);
    ASSERT_TRUE(this->backend().eventually([&] { return first.size() == 2; }));
    EXPECT_EQ(first.back(), (NetworkPath{true, false}));

    // A later watcher hears the current path at once.
    auto secondWatch = this->port().watch([&](NetworkPath path) { second.push_back(path); });
    ASSERT_TRUE(this->backend().eventually([&] { return second.size() == 1; }));
    EXPECT_EQ(second.front(), (NetworkPath{true, false}));

    firstWatch.reset();
    this->backend().setExpensive(false);
    ASSERT_TRUE(this->backend().eventually([&] { return second.size() == 2; }));
    EXPECT_EQ(second.back(), (NetworkPath{false, false}));
    EXPECT_EQ(first.size(), 2u);
}

}  // namespace network_path_contract
}  // namespace korvane::platform
