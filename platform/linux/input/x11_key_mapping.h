#pragma once

// Key numbering between X11 and the program: an X keysym (the symbol on a key's first level) maps
// to the program's canonical virtual key code (platform/input/key_codes.h), and a modifier keysym
// to the canonical modifier it stands for. Ctrl keys are Command, Super keys Control, Alt keys
// Option (the right Alt key stays right Option where the layout makes it AltGr), Shift is Shift,
// left and right apart. Pure functions, safe from any thread (but X11KeyboardMap::read); shortcut
// recording and the key tap use the same mapping so that a recorded shortcut fires.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The keys of the X server's keyboard as the program reads them, read from the server at once
// (one round trip), so that it follows every change of layout whichever connection reads it, even
// one whose events Xlib never sees. A key reads by the symbol on its first level in the Latin group
// of the layout: the first group whose letter keys type the most Latin letters, the first group
// when none does. So the Q key is Q on a Greek, Russian or Hebrew layout whose first group is not
// Latin, and the 2 key is 2 on a Thai one, though those groups place a Latin symbol (";", ".",
// "/") on a key of their own.
class X11KeyboardMap {
public:
    // Main thread, like the display. Without a keyboard extension every key reads as no symbol.
    static X11KeyboardMap read(_XDisplay* display);

    // The symbol on the key's first level in the Latin group (the group the key falls back on
    // where it has fewer groups, as the server would); none for a key that has none.
    X11KeySym keysymOf(int keycode) const;

    // The canonical key code of the key: the code of its symbol, so one key has one code whatever
    // modifiers and locks are down (Shift+1 is the 1 key, not "!"; A with Caps Lock on is A). No
    // two keys share a code: where two keys carry one symbol (the keypad's Delete and a Decimal
    // key beside it; the key by the left Shift, to which a Russian layout gives the "/" of the
    // slash key), the lower X keycode keeps it and the other key, like a key the table does not
    // place, gets kX11OnlyKeyCodeBase + keycode. Modifier keys are the exception: every key that
    // stands for a modifier reads as that modifier's key code. Shortcut recording, the monitors
    // and the key tap all read keys through it, so that a recorded shortcut is the key the tap
    // claims.
    std::int64_t keyCodeOf(int keycode) const;

    // The character the key's symbol types, as UTF-8 ("a", "1", ","); empty for a key that types
    // none or only a control character (Return, Tab, Escape).
    std::string characterOf(int keycode) const;

    // Every character the key types on any level of any group of the layout, in the order of its
    // groups and levels, each once ("1", "!" for the US 1 key; "a", "A" for the A key): what the
    // key may have typed under Shift, Caps Lock or AltGr. Empty for a key that types none.
    std::vector<std::string> charactersOnEveryLevel(int keycode) const;

private:
    X11KeyboardMap();

    std::array<X11KeySym, 256> keysyms_{};
    std::array<std::int64_t, 256> keyCodes_{};
    std::array<std::vector<X11KeySym>, 256> everyLevel_{};
};

// Whether a canonical key code stands for a key that types a character where the ANSI keyboard
// has it (a letter, a digit, a punctuation key, Space): a key every keyboard has, which a layout
// may give another symbol. False for the function, navigation, keypad and media keys.
bool isCharacterKeyCode(std::int64_t keyCode);

// The X keycode a code of kX11OnlyKeyCodeBase + keycode was made from; none for a canonical code
// or one out of the X keycodes' range.
std::optional<int> keycodeOfX11OnlyCode(std::int64_t keyCode);

}  // namespace korvane::platform
