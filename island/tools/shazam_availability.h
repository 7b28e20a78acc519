#pragma once

// ShazamAvailability: whether song recognition was refused for this build of the program. The
// song-recognition service records the refused build under "shazamRefusedBuild" in the standard
// defaults; once a build is refused it stays refused across launches until the build changes.
// Main thread (the defaults domain's).

#include <string>
#include <string_view>

#include "platform/files/defaults_store.h"

namespace korvane {

struct ShazamAvailability {
    static constexpr std::string_view kRefusedBuildKey = "shazamRefusedBuild";

    const platform::DefaultsReader& defaults;
    // The running build (the bundle's build version, "—" when it has none).
    std::string build;

    // True when the defaults hold a text under the key exactly equal to `candidate`.
    bool isRefused(std::string_view candidate) const {
        const auto refused = defaults.textFor(kRefusedBuildKey);
        return refused && *refused == candidate;
    }
};

}  // namespace korvane
