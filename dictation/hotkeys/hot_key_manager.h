#pragma once

// HotKeyManager: the one global event tap through which every global shortcut of the program
// fires. It owns the bindings of dictation's own actions (dictation, translation, the three
// selected-text actions and reminders) and the routed bindings that the program's shortcut router
// adds for the other features (the assistant, the island and its tools, the settings window, ...).
// It routes every key-down, key-up and modifier change to them, swallows the key-downs a binding
// claims, gives Escape to two callbacks before any binding sees it, and reports other user input
// (key-downs and mouse-downs the program did not post itself) through onForeignInput.
//
// It knows nothing of what the shortcuts do: the dictation coordinator makes the one instance and
// fills in dictation's callbacks, shortcut values and readiness flags from the settings, calling
// the sync operations when one of them changes; the router does the same for its routed bindings.
// It keeps the tap told which key combinations it may swallow, and logs and publishes those the
// tap could not take (another application holds them, the keyboard or its layout lacks their
// key), again whenever the keyboard's layout changes.
//
// Main thread only: the tap, the hold timers and every callback run there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/logger.h"
#include "core/observable.h"
#include "dictation/hotkeys/shortcut_binding.h"
#include "platform/input/key_event_tap.h"
#include "settings/shortcuts/shortcut.h"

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
    Action onReminderToggle, onReminderHoldBegin, onReminderHoldEnd;
    // Asked first when Escape goes down: true swallows it and nothing else sees it.
    Predicate escapeInterceptor;
    // Asked next: true swallows Escape and runs onEscape.
    Predicate shouldConsumeEscape;
    // Asked first when a menu key (an arrow, Tab or Shift+Tab, Return, keypad Enter, Space, with
    // no other modifier) goes down while the menu keys are claimed: true swallows it and nothing
    // else sees it.
    std::function<bool(std::int64_t keyCode, std::uint64_t flags)> menuKeyInterceptor;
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
    std::optional<Shortcut> reminderShortcut;
    bool reminderReady = false;

    // Key-downs are offered to dictation's bindings in this order, then to the routed bindings in
    // the order they were added, then to the reminder's; the first that claims one wins.
    ShortcutBinding recording, translate, correct, editSelection, translateSelection;
    ShortcutBinding reminder;

    // Adds the binding of a shortcut that another feature of the program answers: `action` runs on
    // its trigger and at the start of a hold. It starts disabled with the empty shortcut; the
    // caller writes its shortcut (ShortcutBinding::setShortcut or update). `name` names it in the
    // log. The binding lives as long as the manager.
    ShortcutBinding& addRoutedBinding(std::string name, Action action);

    // Installs the tap; true when it is installed (also when it already was).
    bool installEventTap();
    // Removes the tap; nothing when none is installed.
    void removeEventTap();
    bool isEventTapInstalled() const { return tapInstalled_; }

    // The key combinations of the bindings that the tap could not take, each with why, as of the
    // last change of the bindings: a shortcut editor says so where the shortcut is recorded.
    Observable<std::vector<platform::UnclaimableKey>>& refusedKeys() { return refused_; }
    // Takes the menu keys from the desktop while `claimed`, so that a menu the program shows
    // without the keyboard focus (the island's) is walked with them; they pass on as before once
    // it is not.
    void setMenuKeysClaimed(bool claimed);

    // Asks the tap again for the key combinations it could not take, once their holder may have
    // let them go (an older copy of the program held them while this one started, and has
    // ended since). Those it takes now leave refusedKeys(); nothing when none was refused.
    void claimRefusedKeysAgain();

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
    struct RoutedBinding;

    // Visits every binding in the order key-downs are offered, with its name for the log.
    template <class Visit>
    void forEachBinding(Visit&& visit);
    void wireBindings();
    void reportForeignInput(platform::KeyEventType type, std::int64_t userData);
    void refreshClaimableKeys();

    Logger log_{"app.korvane", "HotKey"};
    platform::KeyEventTap& tap_;
    Scheduler& mainQueue_;
    bool tapInstalled_ = false;
    // Binding changes during construction are gathered into one update at its end.
    bool claimableKeysLive_ = false;
    bool menuKeysClaimed_ = false;
    std::set<platform::ClaimableKey> unclaimable_;
    Observable<std::vector<platform::UnclaimableKey>> refused_;
    std::vector<std::unique_ptr<RoutedBinding>> routed_;
};

}  // namespace korvane
