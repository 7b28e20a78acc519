#pragma once

// HotKeyManager: the one global event tap through which every global shortcut of the program
// fires: dictation, translation, the three selected-text actions, the assistant and its ask bar,
// quick panel, island and settings, screenshots, screen recording, the colour picker, the camera
// mirror, microphone mute and reminders. It owns twenty ShortcutBindings in a fixed order, routes
// every key-down, key-up and modifier change to them, swallows the key-downs a binding claims,
// gives Escape to two callbacks before any binding sees it, and reports other user input (key-downs
// and mouse-downs the program did not post itself) through onForeignInput.
//
// It knows nothing of what the shortcuts do: the dictation coordinator makes the one instance,
// fills in the callbacks, writes the shortcut values and readiness flags from the settings and
// calls the sync operations when one of them changes. It keeps the tap told which key
// combinations it may swallow, and logs a combination another application holds.
//
// Main thread only: the tap, the hold timers and every callback run there.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "core/logger.h"
#include "dictation/hotkeys/shortcut_binding.h"
#include "platform/key_event_tap.h"
#include "settings/shortcut.h"

namespace korvane {

class Scheduler;

class HotKeyManager {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    HotKeyManager(platform::KeyEventTap& tap, Scheduler& mainQueue);
    ~HotKeyManager();
    HotKeyManager(const HotKeyManager&) = delete;
    HotKeyManager& operator=(const HotKeyManager&) = delete;

    Action onToggle, onEscape, onHoldBegin, onHoldEnd;
    Action onTranslateToggle, onTranslateHoldBegin, onTranslateHoldEnd;
    Action onCorrectSelection;
    Action onEditSelectionToggle, onEditSelectionHoldBegin, onEditSelectionHoldEnd;
    Action onTranslateSelection;
    Action onAssistantToggle, onAssistantAnswer, onAssistantListenToggle, onMeetingRecordToggle;
    Action onAskBarToggle, onQuickPanelToggle, onIslandToggle, onOpenSettings;
    Action onScreenshot, onScreenshotText, onScreenRecording, onColorPicker, onCameraMirror;
    Action onMicrophoneMute;
    Action onReminderToggle, onReminderHoldBegin, onReminderHoldEnd;
    // Asked first when Escape goes down: true swallows it and nothing else sees it.
    Predicate escapeInterceptor;
    // Asked next: true swallows Escape and runs onEscape.
    Predicate shouldConsumeEscape;
    // A key-down or mouse-down that no binding took and the program did not post itself.
    Action onForeignInput;

    std::optional<Shortcut> translateShortcut;
    bool translateModelReady = false;
    Shortcut correctSelectionShortcut;
    bool correctSelectionEnabled = false;
    bool correctModelReady = false;
    Shortcut editSelectionShortcut;
    bool editSelectionEnabled = false;
    bool editSelectionModelReady = false;
    Shortcut translateSelectionShortcut;
    bool translateSelectionEnabled = false;
    bool translateSelectionModelReady = false;
    Shortcut assistantShortcut;
    std::optional<Shortcut> assistantAnswerShortcut;
    std::optional<Shortcut> assistantListenShortcut;
    std::optional<Shortcut> meetingRecordShortcut;
    Shortcut askBarShortcut;
    Shortcut quickPanelShortcut;
    Shortcut islandShortcut;
    Shortcut openSettingsShortcut;
    std::optional<Shortcut> screenshotShortcut;
    std::optional<Shortcut> screenshotTextShortcut;
    std::optional<Shortcut> screenRecordingShortcut;
    std::optional<Shortcut> colorPickerShortcut;
    std::optional<Shortcut> cameraMirrorShortcut;
    std::optional<Shortcut> microphoneMuteShortcut;
    std::optional<Shortcut> reminderShortcut;
    bool reminderReady = false;

    // Key-downs are offered to the bindings in this order; the first that claims one wins.
    ShortcutBinding recording, translate, correct, editSelection, translateSelection;
    ShortcutBinding assistant, assistantAnswer, assistantListen, meetingRecord;
    ShortcutBinding askBar, quickPanel, island, openSettings;
    ShortcutBinding screenshot, screenshotText, screenRecording, colorPicker, cameraMirror;
    ShortcutBinding microphoneMute, reminder;

    // Installs the tap; true when it is installed (also when it already was).
    bool installEventTap();
    // Removes the tap; nothing when none is installed.
    void removeEventTap();
    bool isEventTapInstalled() const { return tapInstalled_; }

    // The translate binding takes translateShortcut (the empty shortcut when none) and is enabled
    // when the shortcut is present and translateModelReady.
    void syncTranslateBinding();
    // The same for reminderShortcut and reminderReady.
    void syncReminderBinding();
    // Each binding takes its feature's shortcut; enabled when the feature's switch and its
    // readiness flag are both on.
    void syncCorrectSelectionBinding();
    void syncEditSelectionBinding();
    void syncTranslateSelectionBinding();

    // One event from the tap; true to swallow it.
    bool handleEvent(platform::KeyEventType type, std::int64_t keyCode, std::uint64_t flags,
                     std::int64_t userData, bool isRepeat);

private:
    template <class F>
    void forEachBinding(F&& visit);
    void wireBindings();
    void reportForeignInput(platform::KeyEventType type, std::int64_t userData);
    void refreshClaimableKeys();

    Logger log_{"app.korvane", "HotKey"};
    platform::KeyEventTap& tap_;
    bool tapInstalled_ = false;
    // Binding changes during construction are gathered into one update at its end.
    bool claimableKeysLive_ = false;
    std::set<platform::ClaimableKey> unclaimable_;
};

}  // namespace korvane
