#pragma once

// Key numbering between X11 and the program: an X keysym (the symbol on a key's first level) maps
// to the program's canonical virtual key code (platform/input/key_codes.h), and a modifier keysym
// to the canonical modifier it stands for. Ctrl keys are Command, Super keys Control, Alt keys
// Option (the right Alt key stays right Option where the layout makes it AltGr), Shift is Shift,
// left and right apart. Pure functions, safe from any thread (but keysymOfKey); shortcut recording
// and the key tap use the same mapping so that a recorded shortcut fires.

#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;

namespace korvane::platform {

// Keysyms are X11 `KeySym` values (unsigned long).
using X11KeySym = unsigned long;

// Canonical codes of keys that have no place on the ANSI keyboard are above this base, made from
// the X keycode, so such keys still have a stable code of their own.
inline constexpr std::int64_t kX11OnlyKeyCodeBase = 0x10000;

// The canonical key code of a keysym; none for a keysym the table does not know.
std::optional<std::int64_t> canonicalKeyCode(X11KeySym keysym);

// What a modifier key stands for: its canonical modifier flag bit and canonical key code. Caps
// Lock is reported with no flag bit (it changes no shortcut modifier); other keysyms give none.
struct X11ModifierKey {
    std::uint64_t flag = 0;
    std::int64_t keyCode = 0;
};
std::optional<X11ModifierKey> modifierKey(X11KeySym keysym);

// The name the desktop writes for a key, as GTK labels its keysym in an accelerator: the keysym's
// name with spaces for underscores ("Print", "Scroll Lock", "Menu", "Help"), without the XFree86
// prefix ("Calculator"), a one-letter name upper-cased. Empty for a keysym without a name. Used
// for the keys the table above does not place, whose canonical code is only a number.
std::string desktopKeyName(X11KeySym keysym);

// The keysym an X keycode stands for on `display`: its first level in the first group that the
// mapping knows, so a layout whose first group is not Latin still reaches the Latin keys of a
// second one. Main thread, like the display.
X11KeySym keysymOfKey(_XDisplay* display, int keycode);

// The canonical key code of the key at X keycode `keycode`: the code of its plain symbol
// (keysymOfKey), so one key has one code whatever modifiers and locks are down (Shift+1 is the 1
// key, not "!"; A with Caps Lock on is A); a key the table does not place gets
// kX11OnlyKeyCodeBase + keycode. Shortcut recording, the monitors and the key tap all read keys
// through it, so that a recorded shortcut is the key the tap claims. Main thread.
std::int64_t keyCodeOfKey(_XDisplay* display, int keycode);

// The character the key's plain symbol types, as UTF-8 ("a", "1", ","); empty for a key that
// types none or only a control character (Return, Tab, Escape). Main thread.
std::string characterOfKey(_XDisplay* display, int keycode);

// The X keycode a code of kX11OnlyKeyCodeBase + keycode was made from; none for a canonical code
// or one out of the X keycodes' range.
std::optional<int> keycodeOfX11OnlyCode(std::int64_t keyCode);

}  // namespace korvane::platform
