#pragma once

// ControllingDisplaysService: the display service over the desktop's displays. It publishes the
// displays the desktop lists, in their order, each with its brightness control and level, and
// reads them again whenever the desktop reports a change. An external monitor that answers DDC/CI
// is `ddc`: its level is the monitor's own, read when it is found and each time the Displays page
// starts showing, and a level set is written to it, one write in flight at a time, the latest
// level waiting; it is published once the monitor took it. While a monitor is being asked it has
// no control; one that does not answer, and any other display, is dimmed with a shade. A monitor
// that stops taking levels is asked again at once. A display that mirrors another has no control.
// Putting the displays to sleep asks the desktop. The night light is the desktop's (NightLight:
// GNOME's own, else the program's warm gamma), read when the service starts, when it tells a
// change and each time the Displays page asks, and published as `nightShift`; the program's own
// goes off at kOwnNightLightEnd the next morning, as its caption says. Colour adaptation to the
// room's light needs an ambient-light sensor no display here has: `trueTone` stays none and its
// switch changes nothing. A built-in panel with a backlight is `native`: its level is the
// backlight's, and a level set is published only once the backlight took it (a refused setting
// changes nothing).
//
// Turning a display off takes it off the desktop. Each one is recorded (and stored under
// "displaysTurnedOff") before it goes dark, and listed as off until it is on again: turned on
// here, at the keep-off question's deadline, when no display is left on, when the program ends,
// or by itself. When the display turned off was the one under the pointer, the service asks
// whether it stays off and turns it back on when no answer comes within `keepOffConfirmation`.
// At start it turns back on what an earlier run left off; a display that does not come back
// keeps its record (listed as off, stored), so that it can be tried again.
//
// Main thread; everything passed outlives the service.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/display/backlights.h"
#include "platform/display/ddc_packets.h"
#include "platform/display/display_outputs.h"
#include "tools/displays/ddc_write_queue.h"
#include "tools/displays/displays_service.h"
#include "tools/displays/turned_off_display.h"

namespace korvane {

class Scheduler;

namespace platform {
class DdcLink;
class DdcMonitors;
class DefaultsDomain;
class NightLight;
class Screens;
class SystemEvents;
}  // namespace platform

// What turning displays off and on needs besides the displays. Without a main queue and a
// defaults domain no display is turned off (`unavailable`); without screens no question is asked.
struct DisplayPowerEnvironment {
    Scheduler* mainQueue = nullptr;
    platform::DefaultsDomain* defaults = nullptr;
    platform::Screens* screens = nullptr;  // where the pointer is
    std::chrono::seconds keepOffConfirmation{15};
    // The displays waking from sleep: three seconds later every monitor is asked for DDC/CI
    // afresh (a monitor may answer after its sleep, or no longer). None: they are not.
    platform::SystemEvents* systemEvents = nullptr;
};

class ControllingDisplaysService final : public DisplaysService {
public:
    // `backlights` none: no display is `native`; `ddc` none: no display is `ddc`; `nightLight`
    // none: no night light.
    explicit ControllingDisplaysService(platform::DisplayOutputs& outputs,
                                        platform::Backlights* backlights = nullptr,
                                        DisplayPowerEnvironment power = {},
                                        platform::DdcMonitors* ddc = nullptr,
                                        platform::NightLight* nightLight = nullptr);
    ~ControllingDisplaysService() override;

    void start() override;
    void setNightShift(bool on) override;
    void setTrueTone(bool) override {}
    void refreshColorAdaptation() override;
    void setBrightness(double brightness, std::uint32_t displayID) override;
    std::optional<bool> turnOff(std::uint32_t displayID) override;
    void turnOn(std::uint32_t displayID) override;
    bool canSwitchDisplays() const override;
    std::optional<std::uint32_t> displayUnderPointer() const override;
    void sleepDisplays() override;

    // Reads the displays again and publishes what changed; a display that has gone loses its
    // dimming and its shade, and one that came back on by itself leaves the turned-off record.
    void refresh() override;
    // Reads the level of every monitor linked over DDC/CI again (the Displays page starts
    // showing); a level that comes back while a write is in flight is dropped.
    void pollDdcBrightness() override;
    // Turns every display this program turned off back on, takes every shade away and gives the
    // displays their own colours back from the program's night light: each display is as it
    // was (the program's end).
    void restoreAll();

    const std::vector<TurnedOffDisplay>& turnedOff() const { return turnedOff_; }

private:
    std::optional<DisplayBrightnessControl> controlOf(const platform::DisplayOutput& output) const;
    bool isTurnedOff(const platform::DisplayOutput& output) const;
    void publish();
    void saveTurnedOff();
    void restoreTurnedOffDisplays();
    void screenParametersChanged();
    void turnAllBackOn();
    void startKeepOffQuestion(const DisplayEntry& display);
    // DDC/CI: asking the external monitors, and writing their levels.
    void probeDdc();
    void connectDdc(const platform::DisplayOutput& output);
    void finishConnectingDdc(std::uint32_t displayID, std::shared_ptr<platform::DdcLink> link,
                             std::optional<platform::DdcReading> reading);
    void queueDdcWrite(std::uint16_t raw, std::uint32_t displayID);
    void writeDdc(std::uint16_t raw, std::shared_ptr<platform::DdcLink> link,
                  std::uint32_t displayID);
    void forgetGoneDdcMonitors();
    void screensDidWake();
    // The program's own night light goes off at its hour; nothing for the desktop's own.
    void endOwnNightLightOnTime();

    platform::DisplayOutputs& outputs_;
    platform::Backlights* backlights_;
    DisplayPowerEnvironment power_;
    // The built-in panel's backlight and its level, when it has one.
    std::optional<platform::Backlight> backlight_;
    // The displays on the desktop now, without those turned off.
    std::vector<platform::DisplayOutput> readings_;
    std::vector<TurnedOffDisplay> turnedOff_;
    std::map<std::uint32_t, double> dimmed_;  // below 1; no entry: undimmed
    // A monitor that answered DDC/CI: its link and the maximum it reported then.
    struct DdcLinked {
        std::shared_ptr<platform::DdcLink> link;
        std::uint16_t maximum = 1;
    };
    platform::DdcMonitors* ddc_;
    std::map<std::uint32_t, DdcLinked> ddcLinks_;
    std::set<std::uint32_t> ddcConnecting_;
    std::set<std::uint32_t> withoutDdc_;
    std::map<std::uint32_t, double> ddcBrightness_;  // the last level a monitor had or took
    std::map<std::uint32_t, DdcWriteQueue> ddcWrites_;
    platform::NightLight* nightLight_;
    Subscription nightLightChanges_;
    Subscription nightLightEnd_;
    Subscription wakes_;
    Subscription askAfterWake_;
    Subscription changes_;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
