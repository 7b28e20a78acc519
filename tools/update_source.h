#pragma once

// UpdateSource: the program's software updater as the windows that show its state read it:
// whether this platform can update the program at all, the version of an update found, when the
// updater last finished a check, and a user-initiated check. UpdaterManager implements it. Main
// thread.

#include <optional>
#include <string>

#include "core/time/clock.h"

namespace korvane {

class UpdateSource {
public:
    virtual ~UpdateSource() = default;

    virtual bool available() const = 0;
    // The display version of an update found, if any.
    virtual std::optional<std::string> foundVersion() const = 0;
    virtual std::optional<WallTime> lastUpdateCheckDate() const = 0;
    // Starts a check the user asked for; the updater shows its own progress and result.
    virtual void checkForUpdates() = 0;
};

}  // namespace korvane
