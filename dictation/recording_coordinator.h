#pragma once

// RecordingCoordinator: the one dictation coordinator; the dictation subsystem fills it out. At
// launch the program creates it first among the services (creating it is what first creates the
// shared settings) and wires it once with start(). Main thread; never released.

#include <optional>
#include <string>

#include "core/observable.h"

namespace korvane {

class RecordingCoordinator {
public:
    // Created on first use, on the main thread.
    static RecordingCoordinator& shared();

    // The final text of each finished dictation, assigned (assign(), so a repeated text is
    // announced too) once per dictation; the dictation indicator counts every change as a result.
    Observable<std::optional<std::string>> lastTranscription;
    // The latest status or error message for the user, offered to the island as it changes.
    Observable<std::optional<std::string>> statusMessage;

    // Wires the coordinator to the settings it follows; a second call does nothing.
    void start();
    bool started() const { return started_; }

private:
    RecordingCoordinator();
    bool started_ = false;
};

}  // namespace korvane
