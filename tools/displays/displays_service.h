#pragma once

// DisplaysService: the one display-control service: brightness through the system, DDC/CI or a
// dimming panel, turning displays off and on, putting them to sleep, and the question whether a
// display that was turned off stays off. The display subsystem provides the implementation;
// callers take the service by reference, so tests use the sim in testing/.
//
// Main thread: called there; hooks run there.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "tools/displays/display_entry.h"
#include "tools/displays/display_power_refusal.h"
#include "tools/displays/night_shift_status.h"
#include "tools/island_display_alert.h"

namespace korvane {

class DisplaysService {
public:
    // A keep-off question waiting for its answer: the display it is about and the task that
    // ends it at its deadline (resetting the task cancels it).
    struct KeepOffPending {
        std::uint32_t displayID = 0;
        Subscription task;
    };

    virtual ~DisplaysService() = default;

    std::optional<KeepOffPending> keepOffPending;
    // The displays in their order, with the program's own entries for displays it turned off.
    Observable<std::vector<DisplayEntry>> displays;
    // The keep-off question being asked, if any.
    Observable<std::optional<IslandDisplayAlert>> awaitingKeepOff;
    // The night light as last read; none where this desktop has none.
    Observable<std::optional<NightShiftStatus>> nightShift;
    // Whether the colours follow the room's light; none where no display can tell the room's
    // light (no Linux display has the sensor it needs).
    Observable<std::optional<bool>> trueTone;
    // Called when the service wants to ask whether a display stays off; empty: not asked.
    std::function<void(const IslandDisplayAlert&)> askToKeepOff;
    // Called with the display id when its keep-off question is over.
    std::function<void(std::uint32_t)> keepOffEnded;

    // Once: reads the displays and follows their changes.
    virtual void start() = 0;
    // Reads the displays again now (the Displays page asks once a second while it shows).
    virtual void refresh() {}
    // Reads the levels the monitors themselves hold again (the Displays page starts showing).
    virtual void pollDdcBrightness() {}
    // Switches the night light (warmer colours in the evening) on or off.
    virtual void setNightShift(bool on) = 0;
    // Switches the colour adaptation to the room's light on or off.
    virtual void setTrueTone(bool on) = 0;
    // Rereads the colour adaptation (night light, colour temperature) and republishes it when it
    // changed.
    virtual void refreshColorAdaptation() = 0;
    // Sets the display's brightness, clamped to 0...1.
    virtual void setBrightness(double brightness, std::uint32_t displayID) = 0;
    // One brightness key press for the display under the point (desktop coordinates): the first
    // listed display that is on, has a brightness control and a known level, and whose frame holds
    // the point, is moved one step of 1/16 (1/64 when `fine`) up or down on that grid, clamped to
    // 0...1. Returns the level set; none when no such display holds the point.
    std::optional<double> stepBrightness(bool up, bool fine, double x, double y);
    // Turns the display off: none when it is not in the list or may not be turned off, true when
    // it was turned off, false when the attempt failed.
    virtual std::optional<bool> turnOff(std::uint32_t displayID) = 0;
    // Ends a pending keep-off question for the display and turns it back on when this program
    // turned it off.
    virtual void turnOn(std::uint32_t displayID) = 0;
    // The display whose frame holds the pointer, among those on; none when none does.
    virtual std::optional<std::uint32_t> displayUnderPointer() const { return std::nullopt; }
    // Whether this desktop can take a single display off at all.
    virtual bool canSwitchDisplays() const { return false; }
    // Why the display may not be turned off now, among the published displays; none: it may.
    std::optional<DisplayPowerRefusal> refusal(const DisplayEntry& display) const;
    // The answer "keep it off" to the keep-off question about the display: the question ends and
    // the display stays off. Nothing when no question is asked about it.
    void keepOff(std::uint32_t displayID);
    // Puts the displays to sleep.
    virtual void sleepDisplays() = 0;

protected:
    // Ends the keep-off question (only when it is about `displayID`, when given): its deadline
    // task is cancelled, `awaitingKeepOff` becomes none and `keepOffEnded` hears of it.
    void endKeepOffQuestion(std::optional<std::uint32_t> displayID = std::nullopt);
};

}  // namespace korvane
