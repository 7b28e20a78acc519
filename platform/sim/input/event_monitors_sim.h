#pragma once

// EventMonitorsSim: pointer and key monitors fed by the test. sendToOtherApplication() hands an
// event to the global monitors, as a click or move over another application would;
// sendToOwnWindow() hands it to the local monitors, in the order they were added, until one
// swallows it, and answers whether it reached the window. refuseMonitors() makes the add calls
// fail, as without an X server. One thread.

#include "platform/input/event_monitor_registry.h"
#include "platform/input/event_monitors.h"

namespace korvane::platform {

class EventMonitorsSim final : public EventMonitors {
public:
    std::optional<Subscription> addGlobalMonitor(MonitoredEventMask mask,
                                                 GlobalHandler handler) override;
    std::optional<Subscription> addLocalMonitor(MonitoredEventMask mask,
                                                LocalHandler handler) override;
    unsigned pressedMouseButtons() override { return pressedButtons_; }

    void sendToOtherApplication(const MonitoredEvent& event);
    // True when no local monitor swallowed the event.
    bool sendToOwnWindow(const MonitoredEvent& event);

    void setPressedMouseButtons(unsigned buttons) { pressedButtons_ = buttons; }
    void refuseMonitors(bool refuse) { refuse_ = refuse; }
    // Monitors alive now, global and local together.
    int monitorCount() const { return monitors_.size(); }

private:
    EventMonitorRegistry monitors_;
    unsigned pressedButtons_ = 0;
    bool refuse_ = false;
};

}  // namespace korvane::platform
