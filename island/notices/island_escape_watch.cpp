#include "island/notices/island_escape_watch.h"

#include <array>
#include <memory>
#include <optional>

#include "platform/input/event_monitors.h"
#include "platform/input/key_codes.h"

namespace korvane {

Subscription watchEscapeKey(platform::EventMonitors& monitors, std::function<bool()> onEscape) {
    using platform::MonitoredEvent;
    const auto keyDown = platform::maskOf(platform::MonitoredEventType::keyDown);
    // Shared by both monitors and held by each call, since a call may remove the monitors.
    auto handler = std::make_shared<std::function<bool()>>(std::move(onEscape));
    auto tokens = std::make_shared<std::array<std::optional<Subscription>, 2>>();
    (*tokens)[0] = monitors.addGlobalMonitor(keyDown, [handler](const MonitoredEvent& event) {
        if (event.keyCode == platform::key_code::escape) {
            const auto keep = handler;
            (*keep)();
        }
    });
    (*tokens)[1] = monitors.addLocalMonitor(keyDown, [handler](const MonitoredEvent& event) {
        if (event.keyCode != platform::key_code::escape)
            return true;
        const auto keep = handler;
        return !(*keep)();
    });
    return Subscription([tokens] {
        for (auto& token : *tokens)
            token.reset();
    });
}

}  // namespace korvane
