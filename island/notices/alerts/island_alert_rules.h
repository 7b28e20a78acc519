#pragma once

// The system-alert service's decisions that need no device: which power events of a battery
// reading reach the user under their alert settings, and whether a newly mounted volume raises a
// drive notice. Pure functions over plain values (the power watch is the caller's), any thread.

#include <optional>
#include <string>
#include <vector>

#include "island/notices/alerts/island_alerts.h"
#include "island/notices/alerts/island_power_watch.h"
#include "platform/files/mounted_volumes.h"

namespace korvane {

// The user's power alert settings: `islandAlertCharging` (power connected or disconnected),
// `islandAlertFullCharge`, `islandAlertLowBattery` and `islandFullChargeLevel` in per cent.
struct IslandPowerAlertSettings {
    bool charging = true;
    bool fullCharge = true;
    bool lowBattery = true;
    int fullChargeLevel = 100;
};

// Feeds `reading` to `watch` and returns the events now due that the settings allow, in order.
// The watch takes every reading, so an event a setting holds back is not announced later either.
std::vector<IslandPowerEvent> allowedPowerEvents(IslandPowerWatch& watch,
                                                 const std::optional<ComputerBattery>& reading,
                                                 const IslandPowerAlertSettings& settings);

using MountedVolume = platform::MountedVolume;

// The `mounted` drive alert for the volume at `location`, or none for a volume that is internal
// (or does not say), not local, not ejectable, or on an ignored device protocol (disk images,
// virtual volumes). Its name is the volume's own, else the location's last path component.
std::optional<IslandDriveAlert> mountedDriveAlert(const std::string& location,
                                                  const MountedVolume& volume);

}  // namespace korvane
