#pragma once

// IslandController: the one island controller; the island subsystem fills it out (its panel,
// event monitors, observers and the island's services). At launch the program sets it up once
// with start(). Main thread; never released.

namespace korvane {

class IslandController {
public:
    // Created on first use, on the main thread.
    static IslandController& shared();

    // Sets the island up; a second call does nothing.
    void start();
    bool started() const { return started_; }

private:
    IslandController() = default;
    bool started_ = false;
};

}  // namespace korvane
