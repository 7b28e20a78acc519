#include "dictation/coordinator/shortcut_access.h"

#include <string>
#include <string_view>

#include "core/notification_center.h"
#include "core/scheduling/scheduler.h"
#include "dictation/hotkeys/hot_key_manager.h"

namespace korvane {

namespace {

constexpr std::string_view kShortcutCaptureDidBegin = "korvane.shortcutCaptureDidBegin";
constexpr std::string_view kShortcutCaptureDidEnd = "korvane.shortcutCaptureDidEnd";

}  // namespace

ShortcutAccess::ShortcutAccess(ShortcutAccessEnvironment environment)
    : env_(std::move(environment)) {}

bool ShortcutAccess::installHotKeysIfTrusted() {
    if (env_.keyboardAccessTrusted && !env_.keyboardAccessTrusted()) {
        env_.shortcutReady.set(false);
        return false;
    }
    env_.hotKeys.removeEventTap();
    const bool installed = env_.hotKeys.installEventTap();
    env_.shortcutReady.set(installed);
    return installed;
}

bool ShortcutAccess::requestShortcutAccess() {
    if (env_.shortcutReady.get())
        return true;
    if (installHotKeysIfTrusted())
        return true;
    startAccessibilityWatch();
    return false;
}

void ShortcutAccess::startAccessibilityWatch() {
    if (accessibilityWatch_.active())
        return;
    accessibilityWatch_ = env_.mainQueue.every(kAccessibilityRetry, [this] {
        if (installHotKeysIfTrusted())
            accessibilityWatch_.reset();
    });
}

void ShortcutAccess::followShortcutCapture() {
    captureBegins_ =
        env_.notifications.observe(std::string(kShortcutCaptureDidBegin),
                                   [this](const auto&) { env_.hotKeys.removeEventTap(); });
    // The tap comes back for the recorded keys; shortcutReady keeps what the last trusted
    // installation said.
    captureEnds_ =
        env_.notifications.observe(std::string(kShortcutCaptureDidEnd),
                                   [this](const auto&) { (void)env_.hotKeys.installEventTap(); });
}

}  // namespace korvane
