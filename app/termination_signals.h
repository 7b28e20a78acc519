#pragma once

// TerminationSignals: turns SIGTERM and SIGINT into a call on the main thread. The signal handler
// only writes the signal number into a pipe (the one thing that is safe there); a QSocketNotifier
// on the pipe's read end calls `handler` from the event loop, where the orderly shutdown can run.
// Only one instance may exist at a time; destroying it restores the signal actions it replaced.
// Main thread only.

#include <functional>
#include <memory>

#include "core/result.h"

class QSocketNotifier;

namespace korvane::app {

class TerminationSignals {
public:
    using Handler = std::function<void(int signalNumber)>;

    // Installs the handlers. Fails when another instance is installed or the pipe cannot be made.
    static Result<std::unique_ptr<TerminationSignals>> install(Handler handler);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    TerminationSignals(int readFd, int writeFd, Handler handler);
    void drain();

    int readFd_;
    int writeFd_;
    Handler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace korvane::app
