#pragma once

// UpdaterManager: the one software-update manager. Linux has no software-update framework for
// this program (the distribution's package manager updates it), so the manager reports that
// updates are not available: no update is ever found and nothing is checked. Making it, which
// says so in the log, is all the program does with it. Main thread.

#include <optional>
#include <string>

#include "core/observable.h"
#include "tools/update_source.h"

namespace korvane {

class UpdaterManager final : public UpdateSource {
public:
    // The program's manager, as its composition root built it; read before that, the program
    // stops with a line naming this accessor.
    static UpdaterManager& shared();

    // Logs that updates come from the system's package manager.
    UpdaterManager();

    // Whether this platform can check for and install updates at all: never on Linux.
    bool available() const override { return false; }
    // Whether the updater looks for a newer version by itself: never without an updater.
    bool automaticallyChecksForUpdates() const { return false; }
    // The display version of an update found; always empty here.
    Observable<std::optional<std::string>> availableVersion;
    std::optional<std::string> foundVersion() const override { return availableVersion.get(); }
    // The updater never checks, so it has no date of a last check.
    std::optional<WallTime> lastUpdateCheckDate() const override { return std::nullopt; }
    // Without an updater there is nothing to ask.
    void checkForUpdates() override {}
};

}  // namespace korvane
