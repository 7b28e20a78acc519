#include "app/settings_window/shortcuts/shortcut_availability.h"

#include <fmt/core.h>

#include "core/localized.h"
#include "settings/shortcuts/shortcut_conflicts.h"

namespace korvane {
namespace {

bool isPanelOwner(const ShortcutOwner& owner) {
    return owner.kind() == ShortcutOwner::Kind::assistantPanel;
}

std::string refusalText(platform::UnclaimableReason refusal) {
    switch (refusal) {
        case platform::UnclaimableReason::heldByAnotherApplication:
            return localized("ShortcutAvailability", "Already used by another application");
        case platform::UnclaimableReason::noSuchKey:
            return localized("ShortcutAvailability", "This keyboard has no such key");
        case platform::UnclaimableReason::notOnThisLayout:
            return localized("ShortcutAvailability", "Unavailable on this keyboard layout");
        case platform::UnclaimableReason::noSuchModifier:
            return localized("ShortcutAvailability",
                             "This keyboard has no key for one of the modifiers");
        case platform::UnclaimableReason::refused:
            break;
    }
    return localized("ShortcutAvailability", "The desktop refused this shortcut");
}

}  // namespace

ShortcutAvailability shortcutAvailability(const Shortcut& shortcut, const ShortcutOwner& owner,
                                          const std::optional<std::string>& conflict,
                                          std::optional<platform::UnclaimableReason> refusal) {
    constexpr const char* kWarning = "exclamationmark.triangle.fill";
    if (shortcut.mode == ShortcutMode::keyCombo) {
        if (shortcut.keyCode < 0)
            return {localized("ShortcutAvailability", "Click the field and press your shortcut"),
                    "keyboard", ShortcutBadgeTone::secondary};
        if (!isPanelOwner(owner)) {
            if (const auto reserved = reservedShortcutName(shortcut))
                return {fmt::format(fmt::runtime(localized("ShortcutAvailability",
                                                           "Already used by the desktop · {}")),
                                    localized("ShortcutConflicts", std::string(*reserved).c_str())),
                        kWarning, ShortcutBadgeTone::warning};
        }
        if (shortcut.modifiers.empty())
            return {localized("ShortcutAvailability",
                              "Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing"),
                    kWarning, ShortcutBadgeTone::warning};
    }
    if (conflict)
        return {fmt::format(fmt::runtime(localized("ShortcutAvailability", "Already used by {}")),
                            *conflict),
                kWarning, ShortcutBadgeTone::warning};
    // The tap's answer, which only the running desktop gives: the shortcut would never fire.
    if (refusal)
        return {refusalText(*refusal), kWarning, ShortcutBadgeTone::warning};
    if (shortcut.mode == ShortcutMode::hold && shortcut.doubleTapSide == ModifierSide::either)
        return {fmt::format(fmt::runtime(localized(
                                "ShortcutAvailability",
                                "Tip: pick one side (e.g. Right {}) so holding the key in "
                                "everyday shortcuts never starts a recording")),
                            symbol(shortcut.doubleTapModifier)),
                "lightbulb", ShortcutBadgeTone::secondary};
    return {localized("ShortcutAvailability", "Available"), "checkmark.circle.fill",
            ShortcutBadgeTone::success};
}

bool shortcutWellWarns(const Shortcut& shortcut, const ShortcutOwner& owner,
                       const std::optional<std::string>& conflict,
                       std::optional<platform::UnclaimableReason> refusal) {
    if (conflict || refusal)
        return true;
    if (shortcut.mode != ShortcutMode::keyCombo)
        return false;
    if (shortcut.keyCode < 0)
        return true;
    if (!isPanelOwner(owner) && reservedShortcutName(shortcut))
        return true;
    return shortcut.modifiers.empty();
}

std::optional<platform::UnclaimableReason> shortcutRefusal(
    const Shortcut& shortcut, const std::vector<platform::UnclaimableKey>& refused) {
    if (shortcut.mode != ShortcutMode::keyCombo || shortcut.keyCode < 0)
        return std::nullopt;
    std::uint64_t flags = 0;
    for (const HotKeyModifier modifier : shortcut.modifiers)
        flags |= modifierFlag(modifier);
    for (const platform::UnclaimableKey& key : refused) {
        if (key.key == platform::ClaimableKey{shortcut.keyCode, flags})
            return key.why;
    }
    return std::nullopt;
}

}  // namespace korvane
