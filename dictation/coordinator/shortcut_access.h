#pragma once

// ShortcutAccess: whether the global shortcuts are live. It installs the hot-key manager's key
// tap when the process may watch the keyboard, publishes the result in shortcutReady, and retries
// once a second while it cannot. While the settings record a new shortcut the tap is taken away,
// so that the keys reach the recorder, and comes back afterwards.
//
// Owned by the dictation coordinator. Main thread only.

#include <functional>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class HotKeyManager;
class NotificationCenter;
class Scheduler;

struct ShortcutAccessEnvironment {
    Scheduler& mainQueue;
    HotKeyManager& hotKeys;
    NotificationCenter& notifications;
    // True while the key tap is installed.
    Observable<bool>& shortcutReady;
    // Whether the process may watch the keyboard; asked before installing the key tap. Empty:
    // always (on X11 the tap's installation itself tells).
    std::function<bool()> keyboardAccessTrusted;
};

class ShortcutAccess {
public:
    static constexpr Duration kAccessibilityRetry = std::chrono::seconds(1);

    // Everything in `environment` outlives the access.
    explicit ShortcutAccess(ShortcutAccessEnvironment environment);
    ShortcutAccess(const ShortcutAccess&) = delete;
    ShortcutAccess& operator=(const ShortcutAccess&) = delete;

    // Reinstalls the key tap when the process may watch the keyboard; shortcutReady follows the
    // result of that installation.
    bool installHotKeysIfTrusted();
    // True when the shortcuts are live; otherwise asks once more and retries every second.
    bool requestShortcutAccess();
    void startAccessibilityWatch();
    bool accessibilityWatchRunning() const { return accessibilityWatch_.active(); }
    // From now on, the tap is removed while a shortcut is recorded and comes back after.
    void followShortcutCapture();

private:
    ShortcutAccessEnvironment env_;
    Subscription accessibilityWatch_;
    Subscription captureBegins_;
    Subscription captureEnds_;
};

}  // namespace korvane
