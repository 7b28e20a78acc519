// The journeys' power steps: a stand-in of power-profiles-daemon on the desktop's session bus,
// which the program takes for its system bus.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"

namespace korvane::journeys {

std::string Journey::systemBusOnSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return std::string("DBUS_SYSTEM_BUS_ADDRESS=") + (address ? address : "");
}

std::unique_ptr<ObservedProcess> Journey::startPowerProfilesDaemon(const std::string& profile) {
    using namespace std::chrono_literals;
    const auto daemonHome = home() / "power_profiles_daemon";
    std::filesystem::create_directories(daemonHome);
    auto environment = desktop().environmentFor(daemonHome);
    environment.push_back(systemBusOnSessionBus());
    auto daemon = std::make_unique<ObservedProcess>(KORVANE_POWER_PROFILES_DAEMON, environment,
                                                    std::vector<std::string>{profile});
    if (daemon->pid() <= 0 || !daemon->waitForLine("ready", korvane::testing::kEventDeadline)) {
        fail("the power profiles daemon did not start: " + daemon->outputTail(10));
        return nullptr;
    }
    note("power-profiles-daemon runs with the profile \"" + profile + "\"");
    return daemon;
}

}  // namespace korvane::journeys
