#include "island/monitors/island_pointer_monitors.h"

#include <utility>

#include "island/presentation/island_panel.h"
#include "island/presentation/island_presentation_engine.h"
#include "platform/input/event_monitors.h"
#include "platform/windows/island_panel_window.h"

namespace korvane {

IslandPointerMonitors::IslandPointerMonitors(platform::EventMonitors& eventMonitors,
                                             IslandPresentationEngine& engine,
                                             const IslandPanel& panel)
    : eventMonitors_(eventMonitors), engine_(engine), panel_(panel) {}

bool IslandPointerMonitors::install() {
    if (!monitors_.empty())
        return true;
    platform::EventMonitors& events = eventMonitors_;
    const auto moved = platform::maskOf(platform::MonitoredEventType::mouseMoved);
    if (auto monitor = events.addGlobalMonitor(
            moved, [this](const platform::MonitoredEvent&) { engine_.pointerMoved(); }))
        monitors_.push_back(std::move(*monitor));
    if (auto monitor = events.addGlobalMonitor(
            platform::kMouseDownEvents,
            [this](const platform::MonitoredEvent&) { engine_.clickedElsewhere(); }))
        monitors_.push_back(std::move(*monitor));
    if (auto monitor = events.addLocalMonitor(moved, [this](const platform::MonitoredEvent&) {
            engine_.pointerMoved();
            return true;
        }))
        monitors_.push_back(std::move(*monitor));
    // A click in one of the program's own windows: the engine tells the island's own clicks
    // (which it answers) from the others (which close the open island).
    if (auto monitor = events.addLocalMonitor(
            platform::kMouseDownEvents, [this](const platform::MonitoredEvent& event) {
                IslandClick click;
                click.window = event.window;
                click.parentWindow = event.parentWindow;
                const platform::IslandPanelWindow* window = panel_.window();
                click.panelWindow = window ? window->windowId() : 0;
                click.isLeftButton = event.type == platform::MonitoredEventType::leftMouseDown;
                return engine_.shouldPassClick(click);
            }))
        monitors_.push_back(std::move(*monitor));
    return !monitors_.empty();
}

}  // namespace korvane
