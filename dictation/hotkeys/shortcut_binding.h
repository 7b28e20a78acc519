#pragma once

// ShortcutBinding: the live state of one global shortcut. From the key-downs, key-ups and modifier
// changes the hot-key manager hands it, it decides when its shortcut was pressed and calls one of
// three callbacks: trigger, hold begin and hold end. It knows the three modes of a Shortcut: a key
// combination (a key with an exact set of modifiers), a double tap of one modifier key, and a hold
// of one modifier key, on the left, the right or either key of that modifier.
//
// Key codes and flags are the canonical ones of platform/input/key_codes.h. Times come from the
// scheduler's monotonic clock and the hold timer runs on the scheduler, so tests drive both with
// virtual time. Main thread only; a binding is owned by the manager and its pending hold timer
// dies with it.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

class Scheduler;

class ShortcutBinding {
public:
    // A held combination that is released this long after its key-down or later ends a hold.
    static constexpr Duration comboHoldThreshold = std::chrono::milliseconds(450);
    // Two counted presses of a double-tap modifier at most this far apart fire.
    static constexpr Duration doubleTapWindow = std::chrono::milliseconds(300);
    // A hold begins once its key has been down this long without any key pressed meanwhile.
    static constexpr Duration holdGraceDelay = std::chrono::milliseconds(350);

    // `onShortcutChange` runs after the shortcut or the enabled flag changed, so the owner can
    // follow which key combinations it must be able to swallow.
    explicit ShortcutBinding(Scheduler& scheduler, std::function<void()> onShortcutChange = {});
    ShortcutBinding(const ShortcutBinding&) = delete;
    ShortcutBinding& operator=(const ShortcutBinding&) = delete;

    std::function<void()> onTrigger;
    std::function<void()> onHoldBegin;
    std::function<void()> onHoldEnd;
    // When set, a key combination also reports how long it was held: its key-up after
    // comboHoldThreshold or more ends a hold. Its repeats are swallowed without firing.
    bool holdsCombo = false;

    const Shortcut& shortcut() const { return shortcut_; }
    // Writes the shortcut; the enabled flag stays as it is.
    void setShortcut(Shortcut shortcut);
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    // A present shortcut is taken and enables the binding; none writes the empty key combination
    // (no key, no modifiers) and disables it.
    void update(std::optional<Shortcut> shortcut);

    // True when the binding claims the key-down (the tap then swallows it).
    bool handleKeyDown(std::int64_t keyCode, std::uint64_t flags, bool isRepeat);
    // True when the binding claims the key-up: only the key-up of a held combination.
    bool handleKeyUp(std::int64_t keyCode);
    // Modifier changes are never claimed.
    void handleFlagsChanged(std::int64_t keyCode, std::uint64_t flags);
    // What any key-down anywhere does first: a pending hold timer is cancelled and a half-done
    // double tap forgotten. The key and hold states stay.
    void breakPendingGesture();

    bool isHoldActive() const { return holdActive_; }

    // The empty key combination that a missing shortcut is written as.
    static const Shortcut& emptyShortcut();

private:
    void handleDoubleTap(bool isDown, bool countsForSide);
    void handleHold(bool isDown, bool countsForSide);
    void startHoldTimer();
    void shortcutChanged();

    Scheduler& scheduler_;
    std::function<void()> onShortcutChange_;
    Shortcut shortcut_ = Shortcut::doubleTapCommand();
    bool isEnabled_ = true;
    std::optional<MonotonicTime> comboDownAt_;
    // The last counted press of the double-tap modifier; none while no double tap is under way.
    std::optional<MonotonicTime> lastModifierDown_;
    bool modifierIsDown_ = false;
    bool holdKeyIsDown_ = false;
    bool holdActive_ = false;
    Subscription holdTask_;
};

}  // namespace korvane
