#pragma once

// MediaKeyService: the volume and brightness keys, which change the level and have the island
// show it. The island owns its own instance. The music subsystem provides the implementation;
// callers take the service by reference, so tests use the sim in testing/.
//
// Main thread: called there; `show` runs there.

#include <functional>

#include "tools/island_level.h"

namespace korvane {

class MediaKeyService {
public:
    virtual ~MediaKeyService() = default;

    // Called with the new level after each volume or brightness key press; empty: not shown.
    std::function<void(const IslandLevel&)> show;

    // On: takes the keys (installs the key grab); off: gives them back.
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace korvane
