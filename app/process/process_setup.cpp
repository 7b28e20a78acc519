#include "app/process/process_setup.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/process/termination_signals.h"
#include "core/http/http_transfers.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"

namespace korvane::app {

namespace {

constexpr std::chrono::seconds kNetworkEndLimit{2};
// The work queues get longer: a picture decoded or a file written as the program quit ends well
// within it, and only work that does not stop holds the quit so long.
constexpr std::chrono::seconds kQueuesEndLimit{10};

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
    // A request still running, or one a worker is about to start, would be inside libcurl as the
    // exit handlers tear down the TLS library under it. Cancelled transfers end within
    // milliseconds; the limit only bounds a library call that does not return.
    if (!HttpTransfers::endAll(kNetworkEndLimit))
        Logger("app.korvane", "AppDelegate").warning("Network work still running at exit");
    // A worker ending while the exit handlers run would run its libraries' thread-exit cleanup
    // after those libraries have torn down theirs.
    SerialQueue::keepWorkersUntilExit();
}

bool finishProcessWork() {
    const std::vector<std::string> busy = SerialQueue::waitForEveryQueue(kQueuesEndLimit);
    if (busy.empty())
        return true;
    Logger("app.korvane", "AppDelegate")
        .warning("Work still running at exit on {} queues ({}); ending without exit handlers",
                 busy.size(), fmt::join(busy, ", "));
    return false;
}

void endWithoutExitHandlers(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace korvane::app
