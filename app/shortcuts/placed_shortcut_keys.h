#pragma once

// Stored shortcuts under a key code that the keyboard now gives its key another code. An older
// recorder made such codes of the symbol a key typed with Shift or Caps Lock (Shift+Ctrl+1 stored
// as "!" under a code of its own, Ctrl+A with Caps Lock on under a code no key claims), so the key
// tap never claimed them: such a record, whose key still types the symbol it holds, is read as the
// key it was pressed on (its code and key text become the key's own, everything else stays) and
// written so. A shortcut recorded on another layout carries a code of its own too (Ctrl+Ö of a
// German layout, which a Russian and US one puts ";" and "ж" on): its key types no such symbol
// here, so it stays as the user recorded it, unavailable until a layout with its key is back,
// and is never written over. The program does this once at its start, before the hot keys bind
// the settings. Main thread.

#include <optional>

#include "settings/shortcuts/shortcut.h"

namespace korvane {
struct ShortcutSettings;
namespace platform {
class KeyEventTap;
}  // namespace platform
}  // namespace korvane

namespace korvane::app {

// The shortcut under its key's code and name now; none when it stands as it is, which a shortcut
// whose key types none of its symbol on this layout does.
std::optional<Shortcut> withPlacedKey(const Shortcut& shortcut, const platform::KeyEventTap& tap);

// Writes again every stored shortcut (each owner's, the translate shortcut kept aside, the
// assistant panel's own) that withPlacedKey changes, and logs each one.
void placeStoredShortcutKeys(ShortcutSettings& settings, const platform::KeyEventTap& tap);

}  // namespace korvane::app
