#pragma once

// EventMonitorsX11: the pointer and key monitors on X11. Global monitors read the XInput2 raw
// events of the shared X11InputConnection (the one the key tap reads), which see all input
// whatever window has it, and pass on those that did not go to one of the program's own windows;
// the window under the pointer (followed down from the root window) or the keyboard focus tells.
// Local monitors are an event filter on Qt's application, which gets exactly the input of the
// program's own windows and can keep an event from its window. Raw motion is gathered into one
// event per turn of Qt's event loop, with the pointer read once (XQueryPointer).
//
// Needs a QGuiApplication on the xcb platform for local monitors; main thread only.

#include <memory>

#include "platform/input/event_monitors.h"

namespace korvane::platform {

class X11InputConnection;

class EventMonitorsX11 final : public EventMonitors {
public:
    // `rawInput` must watch raw input; without one (no X server) no global monitor can be made.
    explicit EventMonitorsX11(X11InputConnection* rawInput);
    ~EventMonitorsX11() override;

    std::optional<Subscription> addGlobalMonitor(MonitoredEventMask mask,
                                                 GlobalHandler handler) override;
    std::optional<Subscription> addLocalMonitor(MonitoredEventMask mask,
                                                LocalHandler handler) override;
    unsigned pressedMouseButtons() override;

    // How many gathered pointer-motion deliveries have run so far (for the benchmark).
    int motionDeliveriesForTest() const;

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace korvane::platform
