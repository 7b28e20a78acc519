#include "island/notices/alerts/island_power_watch.h"

namespace korvane {
namespace {

constexpr int kFirstLowThreshold = 20;
constexpr int kSecondLowThreshold = 10;

bool onBattery(const ComputerBattery& reading) {
    return reading.state == BatteryChargeState::discharging;
}

}  // namespace

std::vector<IslandPowerEvent> IslandPowerWatch::update(const std::optional<ComputerBattery>& reading,
                                                       int fullChargeLevel) {
    if (!reading)
        return {};
    const int percent = reading->percent;
    const bool nowOnBattery = onBattery(*reading);
    std::vector<IslandPowerEvent> events;

    if (!previous) {
        if (nowOnBattery) {
            if (percent <= kFirstLowThreshold)
                announcedLow.insert(kFirstLowThreshold);
            if (percent <= kSecondLowThreshold)
                announcedLow.insert(kSecondLowThreshold);
        } else if (percent >= fullChargeLevel) {
            announcedFull = true;
        }
        previous = reading;
        return events;
    }

    const bool wasOnBattery = onBattery(*previous);
    if (nowOnBattery) {
        if (!wasOnBattery) {
            announcedFull = false;
            events.push_back({IslandPowerEvent::Unplugged{percent, reading->minutesRemaining}});
        }
        if (percent <= kFirstLowThreshold) {
            bool due = announcedLow.insert(kFirstLowThreshold).second;
            if (percent <= kSecondLowThreshold)
                due = announcedLow.insert(kSecondLowThreshold).second || due;
            // One event even when both thresholds fall due at once.
            if (due)
                events.push_back({IslandPowerEvent::Low{percent, reading->minutesRemaining}});
        }
    } else {
        if (wasOnBattery) {
            announcedLow.clear();
            const bool charging = reading->state == BatteryChargeState::charging;
            events.push_back({IslandPowerEvent::PluggedIn{
                percent, charging, charging ? reading->minutesRemaining : std::nullopt}});
            // Connected at or above the full level: that full charge is never announced.
            if (percent >= fullChargeLevel)
                announcedFull = true;
        }
        if (!announcedFull && percent >= fullChargeLevel && previous->percent < fullChargeLevel) {
            announcedFull = true;
            events.push_back({IslandPowerEvent::FullyCharged{percent}});
        }
    }
    previous = reading;
    return events;
}

}  // namespace korvane
