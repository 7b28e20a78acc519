#include "platform/platform_ports.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace korvane::platform {

namespace {
std::atomic<const PlatformPorts*> installed{nullptr};
}  // namespace

bool installPlatformPorts(const PlatformPorts* ports) {
    const PlatformPorts* expected = nullptr;
    return ports != nullptr && installed.compare_exchange_strong(expected, ports);
}

const PlatformPorts& platformPorts() {
    const auto* ports = installed.load();
    if (ports == nullptr) {
        std::fprintf(stderr, "korvane: a shared service was used before the platform was chosen\n");
        std::abort();
    }
    return *ports;
}

}  // namespace korvane::platform
