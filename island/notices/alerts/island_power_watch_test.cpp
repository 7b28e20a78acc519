#include "island/notices/alerts/island_power_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using State = BatteryChargeState;
using Event = IslandPowerEvent;

ComputerBattery reading(int percent, State state, std::optional<int> minutes = std::nullopt) {
    return {percent, state, minutes};
}

struct Step {
    ComputerBattery reading;
    std::vector<Event> expected;
};

void play(const std::vector<Step>& steps, int fullLevel = 100) {
    IslandPowerWatch watch;
    for (std::size_t index = 0; index < steps.size(); ++index)
        EXPECT_EQ(watch.update(steps[index].reading, fullLevel), steps[index].expected)
            << "reading #" << index << " at " << steps[index].reading.percent << " %";
}

TEST(IslandPowerWatchTest, LowChargeIsAnnouncedOncePerThresholdOnBattery) {
    play({{reading(15, State::discharging), {}},  // 20 already passed at the first reading
          {reading(12, State::discharging), {}},
          {reading(10, State::discharging, 25), {{Event::Low{10, 25}}}},
          {reading(9, State::discharging), {}}});
    // Both thresholds at once: one event, both recorded.
    play({{reading(25, State::discharging), {}},
          {reading(9, State::discharging), {{Event::Low{9, std::nullopt}}}},
          {reading(8, State::discharging), {}}});
    // Passed at the first reading: nothing until power has come and gone.
    play({{reading(8, State::discharging), {}},
          {reading(7, State::discharging), {}},
          {reading(9, State::charging, 40), {{Event::PluggedIn{9, true, 40}}}},
          {reading(9, State::discharging, 50), {{Event::Unplugged{9, 50}}, {Event::Low{9, 50}}}}});
}

TEST(IslandPowerWatchTest, UnpluggingAnnouncesTheChangeThenAnyLowCharge) {
    play({{reading(60, State::charging), {}},
          {reading(15, State::discharging, 80), {{Event::Unplugged{15, 80}}, {Event::Low{15, 80}}}},
          {reading(14, State::discharging), {}}});
}

TEST(IslandPowerWatchTest, FullChargeIsAnnouncedOnceWhenReachedOnPower) {
    play({{reading(70, State::discharging), {}},
          {reading(79, State::charging, 5), {{Event::PluggedIn{79, true, 5}}}},
          {reading(80, State::charging), {{Event::FullyCharged{80}}}},
          {reading(81, State::charged), {}}},
         80);
    // Plugged in at or above the full level: never announced until power comes back below it.
    play({{reading(90, State::discharging), {}},
          {reading(85, State::charging, 10), {{Event::PluggedIn{85, true, 10}}}},
          {reading(95, State::charged), {}},
          {reading(70, State::discharging), {{Event::Unplugged{70, std::nullopt}}}},
          {reading(75, State::charging), {{Event::PluggedIn{75, true, std::nullopt}}}},
          {reading(80, State::charging), {{Event::FullyCharged{80}}}}},
         80);
    // The first reading on power at the full level only primes.
    play({{reading(100, State::charged), {}}, {reading(100, State::charged), {}}});
}

TEST(IslandPowerWatchTest, ChangesBetweenPowerStatesRaiseNoPlugEvents) {
    play({{reading(50, State::charging), {}},
          {reading(51, State::notCharging), {}},
          {reading(52, State::charged), {}},
          {reading(52, State::discharging, 120), {{Event::Unplugged{52, 120}}}},
          // Not charging: no minutes to full even when the reading has some.
          {reading(52, State::notCharging, 30), {{Event::PluggedIn{52, false, std::nullopt}}}}});
}

TEST(IslandPowerWatchTest, NoBatteryChangesNothing) {
    IslandPowerWatch watch;
    EXPECT_TRUE(watch.update(std::nullopt, 100).empty());
    EXPECT_EQ(watch, IslandPowerWatch{});
    watch.update(reading(50, State::discharging), 100);
    const IslandPowerWatch primed = watch;
    EXPECT_TRUE(watch.update(std::nullopt, 100).empty());
    EXPECT_EQ(watch, primed);
}

}  // namespace
}  // namespace korvane
