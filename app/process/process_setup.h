#pragma once

// Process-wide settings that must be in place before the application object exists: SIGTERM and
// SIGINT are taken over at once (see termination_signals.h), so that one arriving at any moment of
// start-up still ends the program through its orderly shutdown; SIGPIPE is ignored (a closed pipe
// to a child or socket is an error value, not the end of the program); and a machine without any
// display gets Qt's offscreen platform instead of an abort, with one line on standard error saying
// so. Call once in main(), before anything starts (only the command line is read before it).

#include <functional>

namespace korvane::app {

// Reads one environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// True when no display is reachable (DISPLAY and WAYLAND_DISPLAY unset or empty) and no Qt
// platform was chosen explicitly (QT_QPA_PLATFORM unset or empty).
bool needsOffscreenPlatform(const EnvironmentLookup& lookup);

// Catches the termination signals, ignores SIGPIPE, logs "Korvane is starting" and, when
// needsOffscreenPlatform() holds for the real environment, selects the offscreen platform and says
// so on standard error.
void prepareProcess();

// Once the event loop has returned: the process ends from here. Its network work ends first
// (HttpTransfers::endAll: every request still running is cancelled and waited for, and none
// starts from then on), and the queues' workers stay until it has ended
// (SerialQueue::keepWorkersUntilExit), as the program's object graph does.
void prepareProcessExit();

// Once the program's objects have ended the work they run (ProgramRoot::finishBackgroundWork):
// waits for every serial queue's tasks posted so far (SerialQueue::waitForEveryQueue), so that no
// worker logs or calls a library as the exit handlers tear them down. True when all ran; false,
// with the queues still busy logged, when the limit passed first: the process must then end
// without its exit handlers (endWithoutExitHandlers).
[[nodiscard]] bool finishProcessWork();

// Ends the process with `code` at once, its exit handlers and static destructors left out, the
// standard streams flushed: the end of a process whose workers still run.
[[noreturn]] void endWithoutExitHandlers(int code);

// The line prepareProcess() writes when it falls back to the offscreen platform.
inline constexpr const char* kOffscreenNotice =
    "korvane: no display found (DISPLAY and WAYLAND_DISPLAY are not set); running on Qt's "
    "offscreen platform, nothing will be shown";

}  // namespace korvane::app
