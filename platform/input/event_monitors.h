#pragma once

// EventMonitors: watching the user's pointer and keys without taking them. A global monitor sees
// the events that go to other applications' windows; a local monitor sees the events that go to
// the program's own windows and may swallow them. Handlers run on the main thread, after the
// event happened; a global monitor can never change what the other application gets.
//
// Pointer motion reaches a monitor at most once per turn of the main event loop, however fast the
// pointer moves: a handler reads where the pointer is now, not every step on the way.
//
// Locations are the desktop's own coordinates (pixels from the top-left corner of the whole
// desktop, y growing downwards), as in platform/display/screens.h; the island turns them into its
// own there. The pointer location itself is Screens::pointerLocation().
//
// Main thread only. An adapter that cannot watch (no X server, no XInput2) returns none from the
// add calls, so a caller counts only the monitors it got.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"
#include "platform/display/screens.h"

namespace korvane::platform {

enum class MonitoredEventType : std::uint8_t {
    mouseMoved,
    leftMouseDown,
    rightMouseDown,
    otherMouseDown,
    leftMouseUp,
    rightMouseUp,
    otherMouseUp,
    keyDown,
};

// A set of event types a monitor asks for.
using MonitoredEventMask = std::uint32_t;

constexpr MonitoredEventMask maskOf(MonitoredEventType type) {
    return MonitoredEventMask{1} << static_cast<unsigned>(type);
}
inline constexpr MonitoredEventMask kMouseDownEvents = maskOf(MonitoredEventType::leftMouseDown) |
                                                       maskOf(MonitoredEventType::rightMouseDown) |
                                                       maskOf(MonitoredEventType::otherMouseDown);
inline constexpr MonitoredEventMask kMouseUpEvents = maskOf(MonitoredEventType::leftMouseUp) |
                                                     maskOf(MonitoredEventType::rightMouseUp) |
                                                     maskOf(MonitoredEventType::otherMouseUp);

// Bits of pressedMouseButtons().
namespace mouse_button {
inline constexpr unsigned left = 1U << 0;
inline constexpr unsigned right = 1U << 1;
inline constexpr unsigned other = 1U << 2;
}  // namespace mouse_button

struct MonitoredEvent {
    MonitoredEventType type = MonitoredEventType::mouseMoved;
    // Where the pointer was.
    ScreenPoint location;
    // Key-down: the canonical virtual key code (platform/input/key_codes.h).
    std::int64_t keyCode = 0;
    // Local monitors: the program's window the event went to and that window's parent window (a
    // pop-out's panel), as native window ids; 0 for none. Always 0 for global monitors.
    std::uint64_t window = 0;
    std::uint64_t parentWindow = 0;
    // Key-down, local monitors: the modifier flags held (modifier_flag bits of key_codes.h) and
    // the key's character without them, lower-cased ("v" for Ctrl+V; empty for a key without
    // one). Always empty for global monitors.
    std::uint64_t modifierFlags = 0;
    std::string charactersIgnoringModifiers{};
    // Key-down, local monitors: the desktop's name of a key that has no place on the ANSI
    // keyboard and so no canonical code of its own ("Print", "Scroll Lock", "Menu"); empty for
    // every other key, and always for global monitors.
    std::string keyName{};

    bool operator==(const MonitoredEvent&) const = default;
};

class EventMonitors {
public:
    using GlobalHandler = std::function<void(const MonitoredEvent&)>;
    // Returns false to swallow the event, so that the program's window never gets it.
    using LocalHandler = std::function<bool(const MonitoredEvent&)>;

    virtual ~EventMonitors() = default;

    // The monitor lives until the subscription is reset or destroyed.
    virtual std::optional<Subscription> addGlobalMonitor(MonitoredEventMask mask,
                                                         GlobalHandler handler) = 0;
    virtual std::optional<Subscription> addLocalMonitor(MonitoredEventMask mask,
                                                        LocalHandler handler) = 0;
    // The mouse buttons held now (bits of mouse_button); 0 when it cannot be told.
    virtual unsigned pressedMouseButtons() = 0;
};

}  // namespace korvane::platform
