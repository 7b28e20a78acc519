#include "dictation/quick_tile_key.h"

#include "core/localized.h"
#include "settings/shortcuts/hot_key_modifier.h"

namespace korvane {

QuickTileKey QuickTileKey::of(const std::optional<Shortcut>& shortcut) {
    if (!shortcut)
        return {localized("QuickTileKey", "None"), std::nullopt};
    if (shortcut->mode == ShortcutMode::keyCombo) {
        std::string caps;
        for (const std::string& cap : shortcut->keycaps()) {
            if (!caps.empty())
                caps += '+';
            caps += cap;
        }
        return {caps, std::nullopt};
    }
    // The side letter stands before the modifier's name: "R Ctrl", "L Alt", "Ctrl" for either.
    std::string caps;
    if (shortcut->doubleTapSide == ModifierSide::left)
        caps = "L ";
    else if (shortcut->doubleTapSide == ModifierSide::right)
        caps = "R ";
    caps += symbol(shortcut->doubleTapModifier);
    return {caps, shortcut->mode == ShortcutMode::doubleTap ? Mark::twice : Mark::held};
}

std::string QuickTileKey::shownCaps() const {
    return mark == Mark::twice ? caps + "\u00D72" : caps;
}

}  // namespace korvane
