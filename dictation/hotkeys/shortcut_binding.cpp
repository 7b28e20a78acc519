#include "dictation/hotkeys/shortcut_binding.h"

#include <utility>

#include "core/scheduling/scheduler.h"
#include "platform/input/key_codes.h"

namespace korvane {
namespace {

// Calls a copy, so a callback that replaces the binding's callbacks does not destroy itself.
void callIfSet(const std::function<void()>& callback) {
    if (auto copy = callback)
        copy();
}

}  // namespace

ShortcutBinding::ShortcutBinding(Scheduler& scheduler, std::function<void()> onShortcutChange)
    : scheduler_(scheduler), onShortcutChange_(std::move(onShortcutChange)) {}

const Shortcut& ShortcutBinding::emptyShortcut() {
    static const Shortcut shortcut{ShortcutMode::keyCombo, -1, {}, "", HotKeyModifier::command,
                                   ModifierSide::either};
    return shortcut;
}

void ShortcutBinding::setShortcut(Shortcut shortcut) {
    if (shortcut == shortcut_)
        return;
    shortcut_ = std::move(shortcut);
    shortcutChanged();
}

void ShortcutBinding::setEnabled(bool enabled) {
    if (enabled == isEnabled_)
        return;
    isEnabled_ = enabled;
    shortcutChanged();
}

void ShortcutBinding::update(std::optional<Shortcut> shortcut) {
    const bool enabled = shortcut.has_value();
    auto next = shortcut ? std::move(*shortcut) : emptyShortcut();
    if (next == shortcut_ && enabled == isEnabled_)
        return;
    shortcut_ = std::move(next);
    isEnabled_ = enabled;
    shortcutChanged();
}

void ShortcutBinding::shortcutChanged() {
    callIfSet(onShortcutChange_);
}

bool ShortcutBinding::handleKeyDown(std::int64_t keyCode, std::uint64_t flags, bool isRepeat) {
    if (!isEnabled_ || shortcut_.mode != ShortcutMode::keyCombo)
        return false;
    if (shortcut_.keyCode < 0 || shortcut_.modifiers.empty() || keyCode != shortcut_.keyCode)
        return false;
    // The same set of modifiers: order and repeats in the list do not matter, and neither do
    // caps lock or the other bits of the flag word.
    std::uint64_t wanted = 0;
    for (auto modifier : shortcut_.modifiers)
        wanted |= modifierFlag(modifier);
    if ((flags & platform::modifier_flag::all) != wanted)
        return false;
    if (holdsCombo) {
        if (isRepeat)
            return true;
        comboDownAt_ = scheduler_.clock().monotonicNow();
    }
    callIfSet(onTrigger);
    return true;
}

bool ShortcutBinding::handleKeyUp(std::int64_t keyCode) {
    // The enabled flag is not consulted: a combination disabled while held still ends its hold.
    if (!holdsCombo || !comboDownAt_ || shortcut_.mode != ShortcutMode::keyCombo ||
        keyCode != shortcut_.keyCode) {
        return false;
    }
    const auto downAt = *std::exchange(comboDownAt_, std::nullopt);
    if (scheduler_.clock().monotonicNow() - downAt >= comboHoldThreshold)
        callIfSet(onHoldEnd);
    return true;
}

void ShortcutBinding::handleFlagsChanged(std::int64_t keyCode, std::uint64_t flags) {
    if (!isEnabled_ || shortcut_.mode == ShortcutMode::keyCombo)
        return;
    const auto key = modifierKey(keyCode);
    if (!key || key->first != shortcut_.doubleTapModifier)
        return;
    const bool isDown = (flags & modifierFlag(shortcut_.doubleTapModifier)) != 0;
    const bool countsForSide =
        shortcut_.doubleTapSide == ModifierSide::either || shortcut_.doubleTapSide == key->second;
    if (shortcut_.mode == ShortcutMode::doubleTap)
        handleDoubleTap(isDown, countsForSide);
    else
        handleHold(isDown, countsForSide);
}

void ShortcutBinding::handleDoubleTap(bool isDown, bool countsForSide) {
    if (!isDown) {
        modifierIsDown_ = false;
        return;
    }
    if (modifierIsDown_)
        return;
    modifierIsDown_ = true;
    // A press of the other side's key marks the modifier down but is not counted.
    if (!countsForSide)
        return;
    const auto now = scheduler_.clock().monotonicNow();
    if (lastModifierDown_ && now - *lastModifierDown_ <= doubleTapWindow) {
        lastModifierDown_.reset();
        callIfSet(onTrigger);
    } else {
        lastModifierDown_ = now;
    }
}

void ShortcutBinding::handleHold(bool isDown, bool countsForSide) {
    if (isDown) {
        if (holdKeyIsDown_ || !countsForSide)
            return;
        holdKeyIsDown_ = true;
        startHoldTimer();
        return;
    }
    // Up means the modifier's flag cleared: with both keys of a side-bound hold down, releasing
    // one of them leaves the flag set and the hold running.
    if (!holdKeyIsDown_)
        return;
    holdKeyIsDown_ = false;
    holdTask_.reset();
    if (holdActive_) {
        holdActive_ = false;
        callIfSet(onHoldEnd);
    }
}

void ShortcutBinding::startHoldTimer() {
    holdTask_ = scheduler_.after(holdGraceDelay, [this] {
        if (!holdKeyIsDown_ || holdActive_)
            return;
        holdActive_ = true;
        callIfSet(onHoldBegin);
    });
}

void ShortcutBinding::breakPendingGesture() {
    holdTask_.reset();
    lastModifierDown_.reset();
}

}  // namespace korvane
