#include "dictation/quick_tile_key.h"

#include "core/localized.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

QuickTileKey QuickTileKey::of(const std::optional<Shortcut>& shortcut) {
    if (!shortcut)
        return {{}, localized("QuickTileKey", "None")};
    return {shortcut->keycaps(), shortcut->text()};
}

}  // namespace korvane
