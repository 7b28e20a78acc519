#include "island/notices/alerts/island_alert_rules.h"

#include <algorithm>

namespace korvane {

namespace {

bool allowed(const IslandPowerEvent& event, const IslandPowerAlertSettings& settings) {
    return std::visit(
        [&](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, IslandPowerEvent::FullyCharged>)
                return settings.fullCharge;
            else if constexpr (std::is_same_v<Value, IslandPowerEvent::Low>)
                return settings.lowBattery;
            else
                return settings.charging;
        },
        event.value);
}

std::string lastPathComponent(const std::string& location) {
    const auto end = location.find_last_not_of('/');
    if (end == std::string::npos)
        return location;
    const auto slash = location.rfind('/', end);
    const auto begin = slash == std::string::npos ? 0 : slash + 1;
    return location.substr(begin, end + 1 - begin);
}

}  // namespace

std::vector<IslandPowerEvent> allowedPowerEvents(IslandPowerWatch& watch,
                                                 const std::optional<ComputerBattery>& reading,
                                                 const IslandPowerAlertSettings& settings) {
    auto events = watch.update(reading, settings.fullChargeLevel);
    std::erase_if(events, [&](const IslandPowerEvent& event) { return !allowed(event, settings); });
    return events;
}

std::optional<IslandDriveAlert> mountedDriveAlert(const std::string& location,
                                                  const MountedVolume& volume) {
    if (volume.isInternal.value_or(true) || !volume.isLocal || !volume.isEjectable)
        return std::nullopt;
    if (volume.deviceProtocol &&
        std::ranges::find(IslandDriveAlert::ignoredProtocols, *volume.deviceProtocol) !=
            IslandDriveAlert::ignoredProtocols.end())
        return std::nullopt;
    std::string name = volume.localizedName.value_or("");
    if (name.empty())
        name = lastPathComponent(location);
    return IslandDriveAlert{name, location, volume.capacity, IslandDriveAlert::State::mounted};
}

}  // namespace korvane
