#pragma once

// BatteryService: the one battery service, which reads the computer's battery and its
// accessories' batteries for the island's Battery page. The battery subsystem provides the
// implementation; callers take the service by reference, so tests use the sim in testing/.
//
// Main thread.

namespace korvane {

class BatteryService {
public:
    virtual ~BatteryService() = default;

    // Reads the current battery snapshot and republishes only the parts that changed.
    virtual void refresh() = 0;
    // A reading of the computer's battery exists, or at least one accessory reports a battery.
    virtual bool hasAnyBattery() const = 0;
};

}  // namespace korvane
