#pragma once

// IslandFeatures: the optional island features this build offers, read by the windows that list
// the island's pages and tools (About, onboarding) and held by the island model. Plain value, any
// thread.

namespace korvane {

struct IslandFeatures {
    bool weather = false;
    bool recognizeSong = false;

    // Whether the weather page can be offered. Weather comes from a web service over HTTP with
    // the location from GeoClue, which needs no grant the program could lack, so on Linux the
    // page is always offered.
    static bool weatherEntitled() { return true; }

    bool operator==(const IslandFeatures&) const = default;
};

}  // namespace korvane
