#pragma once

// IslandDisplayActions: what the Displays page asks of the display service: brightness, turning a
// display off and on, keeping a display off that the service asks about, putting the displays to
// sleep and the night light and colour adaptation switches. Only sleeping moves the island: an
// open island folds at once, and the displays go dark a quarter second later. A display that
// could not be turned off gets a message.
//
// The island controller owns one over its model, its stage, the display service and the main
// queue; the pages reach it as IslandDisplayRequests through IslandActions::displays() (keepOff
// also answers the display notice's "keep off"). Main thread only. Destroying it cancels a pending
// sleep.

#include <chrono>
#include <cstdint>

#include "core/observable.h"
#include "island/actions/displays/island_display_requests.h"

namespace korvane {

class DisplaysService;
class IslandModel;
class IslandToolStage;
class Scheduler;

class IslandDisplayActions final : public IslandDisplayRequests {
public:
    static constexpr std::chrono::milliseconds kSleepDelay{250};

    // Everything passed outlives the actions.
    IslandDisplayActions(IslandModel& model, IslandToolStage& stage, DisplaysService& displays,
                         Scheduler& mainQueue);
    IslandDisplayActions(const IslandDisplayActions&) = delete;
    IslandDisplayActions& operator=(const IslandDisplayActions&) = delete;

    void setBrightness(std::uint32_t displayID, double brightness) override;
    void turnOff(std::uint32_t displayID) override;
    void turnOn(std::uint32_t displayID) override;
    // Ends the service's keep-off question with "keep off" when it is about this display;
    // nothing otherwise.
    void keepOff(std::uint32_t displayID) override;
    void sleepDisplays() override;
    void setNightShift(bool on) override;
    void setTrueTone(bool on) override;

private:
    IslandModel& model_;
    IslandToolStage& stage_;
    DisplaysService& displays_;
    Scheduler& mainQueue_;
    Subscription pendingSleep_;
};

}  // namespace korvane
