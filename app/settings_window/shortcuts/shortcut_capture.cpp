#include "app/settings_window/shortcuts/shortcut_capture.h"

#include <utility>

#include "core/notification_center.h"
#include "platform/input/event_monitors.h"
#include "settings/shortcuts/hot_key_modifier.h"

namespace korvane {
namespace {

constexpr std::int64_t kEscapeKeyCode = 53;

}  // namespace

ShortcutCaptureStep shortcutCaptureStep(ShortcutCaptureKind kind, const Shortcut& current,
                                        const platform::MonitoredEvent& event) {
    if (event.type != platform::MonitoredEventType::keyDown)
        return {};
    if (event.keyCode == kEscapeKeyCode)
        return {.ends = true};
    const auto modifier = modifierKey(event.keyCode);
    if (kind == ShortcutCaptureKind::modifier) {
        // Caps Lock and every other key leave the capture going.
        if (!modifier)
            return {};
        Shortcut captured = current;
        captured.doubleTapModifier = modifier->first;
        captured.doubleTapSide = modifier->second;
        return {.ends = true, .captured = captured};
    }
    // A modifier pressed alone is no key of a combination.
    if (modifier)
        return {};
    Shortcut captured = current;
    captured.mode = ShortcutMode::keyCombo;
    captured.keyCode = event.keyCode;
    const std::set<HotKeyModifier> held = hotKeyModifiers(event.modifierFlags);
    captured.modifiers.assign(held.begin(), held.end());
    captured.keyDisplay =
        Shortcut::keyName(event.keyCode,
                          event.charactersIgnoringModifiers.empty()
                              ? std::nullopt
                              : std::optional<std::string_view>(event.charactersIgnoringModifiers),
                          event.keyName);
    return {.ends = true, .captured = captured};
}

ShortcutCapture::ShortcutCapture(ShortcutCaptureEnvironment environment) : env_(environment) {}

ShortcutCapture::~ShortcutCapture() {
    stop();
}

bool ShortcutCapture::start(ShortcutCaptureKind kind, std::function<Shortcut()> current,
                            std::function<void(const Shortcut&)> captured,
                            std::function<void()> ended) {
    stop();
    env_.notifications.post(kShortcutCaptureDidBegin);
    auto monitor = env_.monitors.addLocalMonitor(
        platform::maskOf(platform::MonitoredEventType::keyDown),
        [this, kind, current = std::move(current),
         captured = std::move(captured)](const platform::MonitoredEvent& event) {
            const ShortcutCaptureStep step = shortcutCaptureStep(kind, current(), event);
            if (step.captured)
                captured(*step.captured);
            if (step.ends)
                stop();
            // A modifier pressed alone still reaches the window while a combination is awaited.
            const bool modifierAlone =
                kind == ShortcutCaptureKind::keyCombo && modifierKey(event.keyCode).has_value();
            return modifierAlone;
        });
    if (!monitor) {
        env_.notifications.post(kShortcutCaptureDidEnd);
        return false;
    }
    monitor_ = std::move(monitor);
    ended_ = std::move(ended);
    return true;
}

void ShortcutCapture::stop() {
    if (!monitor_)
        return;
    // Dropped after the handler that may be running returns: the token's reset is safe inside
    // its own callback.
    monitor_.reset();
    env_.notifications.post(kShortcutCaptureDidEnd);
    if (auto ended = std::exchange(ended_, nullptr))
        ended();
}

}  // namespace korvane
