#include "platform/linux/dbus/network_path_networkmanager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/testing/bus/network_manager_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

using Stand = testing::NetworkManagerStandIn;

TEST(NetworkPathNetworkManagerTest, MeteredAndGuessedMeteredNetworksAreExpensive) {
    const struct {
        std::uint32_t metered;
        bool expensive;
    } cases[] = {{Stand::unknown, false}, {Stand::yes, true},      {Stand::no, false},
                 {Stand::guessYes, true}, {Stand::guessNo, false}, {99, false}};
    for (const auto& testCase : cases) {
        EXPECT_EQ(networkPathForMetered(testCase.metered), (NetworkPath{testCase.expensive, false}))
            << testCase.metered;
    }
}

TEST(NetworkPathNetworkManagerTest, TheStartingValueIsReadFromTheServiceOrIsNotExpensiveWithoutIt) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    {
        // Nothing owns NetworkManager's name on this bus.
        NetworkPathMonitorNetworkManager monitor(bus.address());
        std::optional<NetworkPath> heard;
        auto watch = monitor.watch([&](NetworkPath path) { heard = path; });
        ASSERT_TRUE(testing::processEventsUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, (NetworkPath{false, false}));
    }
    Stand service(bus.address(), Stand::guessYes);
    ASSERT_TRUE(service.ready());
    NetworkPathMonitorNetworkManager monitor(bus.address());
    std::optional<NetworkPath> heard;
    auto watch = monitor.watch([&](NetworkPath path) { heard = path; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return heard.has_value(); }));
    EXPECT_EQ(*heard, (NetworkPath{true, false}));
}

}  // namespace
}  // namespace korvane::platform
