#pragma once

// NetworkPathMonitorNetworkManager: the network path from NetworkManager over D-Bus (its
// "Metered" property on /org/freedesktop/NetworkManager, followed through PropertiesChanged).
// Metered "yes" or "guess-yes" makes the path expensive; NetworkManager has no notion of a
// constrained path. Without NetworkManager on the bus the path is reported as neither. Main
// thread (the thread of the Qt event loop).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/linux/dbus/dbus_client.h"
#include "platform/system/network_path.h"

namespace korvane::platform {

class NetworkPathMonitorNetworkManager final : public NetworkPathMonitor {
public:
    // Talks to the system bus, or with `busAddress` set to the bus at that address (tests run a
    // bus of their own).
    explicit NetworkPathMonitorNetworkManager(std::string busAddress = {});
    ~NetworkPathMonitorNetworkManager() override;
    NetworkPathMonitorNetworkManager(const NetworkPathMonitorNetworkManager&) = delete;
    NetworkPathMonitorNetworkManager& operator=(const NetworkPathMonitorNetworkManager&) = delete;

    Subscription watch(std::function<void(NetworkPath)> update) override;

private:
    class Client;
    DbusClient<Client> client_;
};

// The path for a value of NetworkManager's Metered property (0 unknown, 1 yes, 2 no, 3 guess-yes,
// 4 guess-no).
NetworkPath networkPathForMetered(std::uint32_t metered);

}  // namespace korvane::platform
