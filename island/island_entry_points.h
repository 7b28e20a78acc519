#pragma once

// IslandEntryPoints: the island as the windows outside it reach it (the About window's pillar
// rows): whether it runs, and opening it or its Quick Controls page. IslandController implements
// it. Main thread.

namespace korvane {

class IslandEntryPoints {
public:
    virtual ~IslandEntryPoints() = default;

    // Whether the island runs: its pointer monitors are installed.
    virtual bool hasStarted() const = 0;
    // Expands the island on the display under the pointer (else the active screen's).
    virtual void openIsland() = 0;
    // Opens the Quick Controls page and tells that it did; only while the island runs.
    virtual void openQuickControls() = 0;
};

}  // namespace korvane
