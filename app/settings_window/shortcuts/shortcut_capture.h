#pragma once

// ShortcutCapture: takes the next key press in the program's own windows as a shortcut. A
// key-combination capture takes any key but a modifier alone (Escape cancels) and writes mode,
// key code, modifiers and key text; a modifier capture takes the next modifier key pressed, with
// its side, and writes only the trigger modifier and side (Escape cancels, every other key is
// ignored). While capturing every key press is swallowed, and "korvane.shortcutCaptureDidBegin"
// and "korvane.shortcutCaptureDidEnd" tell the hot keys to stand aside, so no global shortcut
// fires while the user records one. Stopping or destroying the capture always posts the end.
// Main thread.

#include <functional>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "platform/input/key_event_tap.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

class NotificationCenter;
namespace platform {
class EventMonitors;
struct MonitoredEvent;
}  // namespace platform

enum class ShortcutCaptureKind { keyCombo, modifier };

inline constexpr const char* kShortcutCaptureDidBegin = "korvane.shortcutCaptureDidBegin";
inline constexpr const char* kShortcutCaptureDidEnd = "korvane.shortcutCaptureDidEnd";

// What one key press does to a capture: nothing yet (keep capturing), cancel, or the record
// captured.
struct ShortcutCaptureStep {
    bool ends = false;
    std::optional<Shortcut> captured;
};
ShortcutCaptureStep shortcutCaptureStep(ShortcutCaptureKind kind, const Shortcut& current,
                                        const platform::MonitoredEvent& event);

// The ports a capture works through, and what becomes of what it records; all outlive it.
struct ShortcutCaptureEnvironment {
    platform::EventMonitors& monitors;
    NotificationCenter& notifications;
    // The key combinations the hot keys' tap could not take, so that the editor says so where a
    // shortcut is recorded; none where no tap runs (previews, tests of the views).
    Observable<std::vector<platform::UnclaimableKey>>* refusedKeys = nullptr;
};

class ShortcutCapture {
public:
    explicit ShortcutCapture(ShortcutCaptureEnvironment environment);
    ~ShortcutCapture();
    ShortcutCapture(const ShortcutCapture&) = delete;
    ShortcutCapture& operator=(const ShortcutCapture&) = delete;

    // Starts capturing over `current`; `captured` gets the record once a key is taken, `ended`
    // runs whenever capturing ends (taken, cancelled or stopped). Stops a capture under way first.
    // Without a way to watch keys nothing starts and false is returned.
    bool start(ShortcutCaptureKind kind, std::function<Shortcut()> current,
               std::function<void(const Shortcut&)> captured, std::function<void()> ended);
    void stop();
    bool capturing() const { return monitor_.has_value(); }

private:
    ShortcutCaptureEnvironment env_;
    std::optional<Subscription> monitor_;
    std::function<void()> ended_;
};

}  // namespace korvane
