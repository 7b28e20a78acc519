#pragma once

// Termination signals (SIGTERM, SIGINT) as calls on the main thread.
//
// catchTerminationSignals(), called before the libraries start (main.cpp's .preinit_array entry;
// prepareProcess in sanitizer builds), takes the two signals over for the rest of the process:
// from then on their handler only writes the signal number into a pipe, the one thing that is
// safe there. It then lets through the signals the program's launcher held back while the loader
// opened the libraries (process/program_launcher.cpp), so that one sent at any moment after the
// launcher started reaches the pipe. A signal that arrives while the program is still starting is
// kept there instead of ending the program mid-way.
//
// TerminationSignals::install() watches that pipe with a QSocketNotifier and calls `handler` from
// the event loop for each signal, the ones that arrived before it included, where the orderly
// shutdown can run. Only one instance may exist at a time. When install() had to take the signals
// over itself (nobody called catchTerminationSignals() before), destroying the instance gives them
// back to the actions it replaced; otherwise they stay caught, and a signal that arrives after the
// instance is gone waits unread: the program is already on its way out.
//
// Main thread only.

#include <functional>
#include <memory>

#include "core/result.h"

class QSocketNotifier;

namespace korvane::app {

// Takes SIGTERM and SIGINT over for the rest of the process; later calls do nothing. Fails only
// when the pipe cannot be made, and then leaves the signals as they were.
Result<void> catchTerminationSignals();

class TerminationSignals {
public:
    using Handler = std::function<void(int signalNumber)>;

    // Starts watching, taking the signals over first when nobody has. Fails when another instance
    // is installed or the pipe cannot be made.
    static Result<std::unique_ptr<TerminationSignals>> install(Handler handler);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Gives the signals caught by catchTerminationSignals() back, so that tests can start over.
    static void releaseForTest();

private:
    TerminationSignals(int readFd, bool ownsCatch, Handler handler);
    void drain();

    int readFd_;
    bool ownsCatch_;
    Handler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace korvane::app
