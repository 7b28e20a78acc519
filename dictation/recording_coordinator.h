#pragma once

// RecordingCoordinator: the one dictation coordinator; the dictation subsystem fills it out. At
// launch the program creates it first among the services (creating it is what first creates the
// shared settings) and wires it once with start(). Main thread; never released.

namespace korvane {

class RecordingCoordinator {
public:
    // Created on first use, on the main thread.
    static RecordingCoordinator& shared();

    // Wires the coordinator to the settings it follows; a second call does nothing.
    void start();
    bool started() const { return started_; }

private:
    RecordingCoordinator();
    bool started_ = false;
};

}  // namespace korvane
