#pragma once

// UpdaterManager: the one software-update manager. Linux has no software-update framework for
// this program (the distribution's package manager updates it), so the manager reports that
// updates are not available: no update is ever found and nothing is checked. Making it, which
// says so in the log, is all the program does with it. Main thread.

#include <optional>
#include <string>

#include "core/observable.h"

namespace korvane {

class UpdaterManager {
public:
    // The program's manager, as its composition root built it; read before that, the program
    // stops with a line naming this accessor.
    static UpdaterManager& shared();

    // Logs that updates come from the system's package manager.
    UpdaterManager();

    // Whether this platform can check for and install updates at all: never on Linux.
    bool available() const { return false; }
    // Whether the updater looks for a newer version by itself: never without an updater.
    bool automaticallyChecksForUpdates() const { return false; }
    // The display version of an update found; always empty here.
    Observable<std::optional<std::string>> availableVersion;
};

}  // namespace korvane
