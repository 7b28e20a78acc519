#include "dictation/quick_tile_key.h"

#include "core/localized.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

QuickTileKey QuickTileKey::of(const std::optional<Shortcut>& shortcut) {
    if (!shortcut)
        return {localized("QuickTileKey", "None"), std::nullopt};
    if (shortcut->mode == ShortcutMode::keyCombo)
        return {shortcut->text(), std::nullopt};
    // The modifier as every other text names it: "Right Ctrl", "Left Alt", "Ctrl" for either.
    return {shortcut->modifierKeycap(),
            shortcut->mode == ShortcutMode::doubleTap ? Mark::twice : Mark::held};
}

std::string QuickTileKey::shownCaps() const {
    return mark == Mark::twice ? caps + "\u00D72" : caps;
}

}  // namespace korvane
