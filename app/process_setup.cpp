#include "app/process_setup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace korvane::app {

namespace {

bool isSet(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool needsOffscreenPlatform(const EnvironmentLookup& lookup) {
    return !isSet(lookup, "DISPLAY") && !isSet(lookup, "WAYLAND_DISPLAY") &&
           !isSet(lookup, "QT_QPA_PLATFORM");
}

void prepareProcess() {
    std::signal(SIGPIPE, SIG_IGN);
    if (needsOffscreenPlatform([](const char* name) { return std::getenv(name); })) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::fprintf(stderr, "%s\n", kOffscreenNotice);
    }
}

}  // namespace korvane::app
