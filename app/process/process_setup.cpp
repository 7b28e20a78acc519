#include "app/process/process_setup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/process/termination_signals.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"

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
    const Logger log("app.korvane", "AppDelegate");
    if (auto caught = catchTerminationSignals(); !caught)
        log.error("Termination signals are not handled: {}", caught.error().message);
    std::signal(SIGPIPE, SIG_IGN);
    log.info("Korvane is starting");
    if (needsOffscreenPlatform([](const char* name) { return std::getenv(name); })) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::fprintf(stderr, "%s\n", kOffscreenNotice);
    }
}

void prepareProcessExit() {
    // A worker ending while the exit handlers run would run its libraries' thread-exit cleanup
    // after those libraries have torn down theirs.
    SerialQueue::keepWorkersUntilExit();
}

}  // namespace korvane::app
