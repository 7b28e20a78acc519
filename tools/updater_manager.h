#pragma once

// UpdaterManager: the one software-update manager. Linux has no software-update framework for
// this program (the distribution's package manager updates it), so the manager reports that
// updates are not available: no update is ever found and nothing is checked. Creating the shared
// instance is all the program does with it at launch. Main thread; never released.

#include <optional>
#include <string>

#include "core/observable.h"

namespace korvane {

class UpdaterManager {
public:
    // Created on first use, on the main thread.
    static UpdaterManager& shared();

    // Whether this platform can check for and install updates at all: never on Linux.
    bool available() const { return false; }
    // Whether the updater looks for a newer version by itself: never without an updater.
    bool automaticallyChecksForUpdates() const { return false; }
    // The display version of an update found; always empty here.
    Observable<std::optional<std::string>> availableVersion;

private:
    UpdaterManager();
};

}  // namespace korvane
