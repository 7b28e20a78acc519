#include "platform/linux/input/x11_key_mapping.h"

#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <utility>

#include "core/text/text_characters.h"
#include "platform/input/key_codes.h"

namespace korvane::platform {
namespace {

// Keysym to virtual key code by the key's place on an ANSI keyboard.
// clang-format off
constexpr std::pair<X11KeySym, std::int64_t> kKeys[] = {
    {XK_a, 0}, {XK_s, 1}, {XK_d, 2}, {XK_f, 3}, {XK_h, 4}, {XK_g, 5}, {XK_z, 6}, {XK_x, 7},
    {XK_c, 8}, {XK_v, 9}, {XK_less, 10}, {XK_b, 11}, {XK_q, 12}, {XK_w, 13}, {XK_e, 14},
    {XK_r, 15}, {XK_y, 16}, {XK_t, 17}, {XK_1, 18}, {XK_2, 19}, {XK_3, 20}, {XK_4, 21},
    {XK_6, 22}, {XK_5, 23}, {XK_equal, 24}, {XK_9, 25}, {XK_7, 26}, {XK_minus, 27}, {XK_8, 28},
    {XK_0, 29}, {XK_bracketright, 30}, {XK_o, 31}, {XK_u, 32}, {XK_bracketleft, 33}, {XK_i, 34},
    {XK_p, 35}, {XK_Return, 36}, {XK_l, 37}, {XK_j, 38}, {XK_apostrophe, 39}, {XK_k, 40},
    {XK_semicolon, 41}, {XK_backslash, 42}, {XK_comma, 43}, {XK_slash, 44}, {XK_n, 45},
    {XK_m, 46}, {XK_period, 47}, {XK_Tab, 48}, {XK_ISO_Left_Tab, 48}, {XK_space, 49},
    {XK_grave, 50}, {XK_BackSpace, 51}, {XK_Escape, 53}, {XK_F17, 64}, {XK_KP_Decimal, 65},
    {XK_KP_Delete, 65}, {XK_KP_Multiply, 67}, {XK_KP_Add, 69}, {XK_Clear, 71},
    {XF86XK_AudioRaiseVolume, 72}, {XF86XK_AudioLowerVolume, 73}, {XF86XK_AudioMute, 74},
    {XK_KP_Divide, 75}, {XK_KP_Enter, 76}, {XK_KP_Subtract, 78}, {XK_F18, 79}, {XK_F19, 80},
    {XK_KP_Equal, 81}, {XK_KP_0, 82}, {XK_KP_Insert, 82}, {XK_KP_1, 83}, {XK_KP_End, 83},
    {XK_KP_2, 84}, {XK_KP_Down, 84}, {XK_KP_3, 85}, {XK_KP_Next, 85}, {XK_KP_4, 86},
    {XK_KP_Left, 86}, {XK_KP_5, 87}, {XK_KP_Begin, 87}, {XK_KP_6, 88}, {XK_KP_Right, 88},
    {XK_KP_7, 89}, {XK_KP_Home, 89}, {XK_F20, 90}, {XK_KP_8, 91}, {XK_KP_Up, 91}, {XK_KP_9, 92},
    {XK_KP_Prior, 92}, {XK_F5, 96}, {XK_F6, 97}, {XK_F7, 98}, {XK_F3, 99}, {XK_F8, 100},
    {XK_F9, 101}, {XK_F11, 103}, {XK_F13, 105}, {XK_F16, 106}, {XK_F14, 107}, {XK_F10, 109},
    {XK_F12, 111}, {XK_F15, 113}, {XK_Insert, 114}, {XK_Home, 115},
    {XK_Prior, 116}, {XK_Delete, 117}, {XK_F4, 118}, {XK_End, 119}, {XK_F2, 120}, {XK_Next, 121},
    {XK_F1, 122}, {XK_Left, 123}, {XK_Right, 124}, {XK_Down, 125}, {XK_Up, 126},
};
// clang-format on

struct ModifierEntry {
    X11KeySym keysym;
    X11ModifierKey key;
};

constexpr ModifierEntry kModifiers[] = {
    {XK_Control_L, {modifier_flag::command, key_code::leftCommand}},
    {XK_Control_R, {modifier_flag::command, key_code::rightCommand}},
    {XK_Super_L, {modifier_flag::control, key_code::leftControl}},
    {XK_Super_R, {modifier_flag::control, key_code::rightControl}},
    {XK_Alt_L, {modifier_flag::option, key_code::leftOption}},
    {XK_Meta_L, {modifier_flag::option, key_code::leftOption}},
    {XK_Alt_R, {modifier_flag::option, key_code::rightOption}},
    {XK_Meta_R, {modifier_flag::option, key_code::rightOption}},
    {XK_ISO_Level3_Shift, {modifier_flag::option, key_code::rightOption}},
    {XK_Shift_L, {modifier_flag::shift, key_code::leftShift}},
    {XK_Shift_R, {modifier_flag::shift, key_code::rightShift}},
    {XK_Caps_Lock, {0, 57}},
};

}  // namespace

std::optional<std::int64_t> canonicalKeyCode(X11KeySym keysym) {
    if (const auto modifier = modifierKey(keysym))
        return modifier->keyCode;
    for (const auto& [symbol, keyCode] : kKeys) {
        if (symbol == keysym)
            return keyCode;
    }
    return std::nullopt;
}

bool isCharacterKeyCode(std::int64_t keyCode) {
    for (const auto& [symbol, code] : kKeys) {
        if (code == keyCode && symbol >= XK_space && symbol <= XK_asciitilde)
            return true;
    }
    return false;
}

std::optional<X11ModifierKey> modifierKey(X11KeySym keysym) {
    for (const auto& entry : kModifiers) {
        if (entry.keysym == keysym)
            return entry.key;
    }
    return std::nullopt;
}

std::string desktopKeyName(X11KeySym keysym) {
    if (keysym == NoSymbol)
        return {};
    const char* symbolName = XKeysymToString(keysym);
    if (symbolName == nullptr || *symbolName == '\0')
        return {};
    std::string_view text(symbolName);
    // The XFree86 keys ("XF86Calculator") read without the prefix, as "Calculator".
    if (text.starts_with("XF86") && text.size() > 4)
        text.remove_prefix(4);
    std::string name(text);
    if (name.size() == 1) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }
    for (char& c : name)
        if (c == '_')
            c = ' ';
    return name;
}

namespace {

constexpr int kGroups = XkbNumKbdGroups;

// The group a key reads in when `group` is asked of it, by the key's own rule for groups it lacks
// (wrapped by default, clamped or redirected where its layout says so); -1 for a key without any.
int effectiveGroup(const XkbDescRec& xkb, int keycode, int group) {
    const int groups = XkbKeyNumGroups(&xkb, keycode);
    if (groups == 0)
        return -1;
    if (group < groups)
        return group;
    const unsigned info = XkbKeyGroupInfo(&xkb, keycode);
    switch (XkbOutOfRangeGroupAction(info)) {
        case XkbClampIntoRange:
            return groups - 1;
        case XkbRedirectIntoRange: {
            // A redirection out of range goes to the first group, as the server has it.
            const int target = XkbOutOfRangeGroupNumber(info);
            return target < groups ? target : 0;
        }
        default:
            return group % groups;
    }
}

X11KeySym firstLevelSymbol(const XkbDescRec& xkb, int keycode, int group) {
    const int effective = effectiveGroup(xkb, keycode, group);
    if (effective < 0 || XkbKeyGroupsWidth(&xkb, keycode) == 0)
        return NoSymbol;
    return XkbKeySymEntry(&xkb, keycode, 0, effective);
}

// The first group whose keys type the most Latin letters on their first level; the first group
// where none types any.
int latinGroup(const XkbDescRec& xkb) {
    int best = 0;
    int mostLetters = 0;
    for (int group = 0; group < kGroups; ++group) {
        int letters = 0;
        for (int keycode = xkb.min_key_code; keycode <= xkb.max_key_code; ++keycode) {
            if (group >= XkbKeyNumGroups(&xkb, keycode))
                continue;
            const X11KeySym keysym = XkbKeySymEntry(&xkb, keycode, 0, group);
            if (keysym >= XK_a && keysym <= XK_z)
                ++letters;
        }
        if (letters > mostLetters) {
            mostLetters = letters;
            best = group;
        }
    }
    return best;
}

}  // namespace

X11KeyboardMap::X11KeyboardMap() {
    for (int keycode = 0; keycode < static_cast<int>(keyCodes_.size()); ++keycode)
        keyCodes_[keycode] = kX11OnlyKeyCodeBase + keycode;
}

X11KeyboardMap X11KeyboardMap::read(_XDisplay* display) {
    X11KeyboardMap map;
    XkbDescPtr xkb = display ? XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd) : nullptr;
    if (xkb == nullptr || xkb->map == nullptr) {
        if (xkb)
            XkbFreeKeyboard(xkb, 0, True);
        return map;
    }
    const int group = latinGroup(*xkb);
    const int first = std::max<int>(xkb->min_key_code, 0);
    const int last = std::min<int>(xkb->max_key_code, static_cast<int>(map.keysyms_.size()) - 1);
    std::set<std::int64_t> taken;
    // Keys in the order of their X keycodes, so that of two keys with one symbol the lower keeps
    // it, on every reading of the same layout.
    for (int keycode = first; keycode <= last; ++keycode) {
        const X11KeySym keysym = firstLevelSymbol(*xkb, keycode, group);
        map.keysyms_[keycode] = keysym;
        for (int each = 0; each < XkbKeyNumGroups(xkb, keycode); ++each) {
            for (int level = 0; level < XkbKeyGroupsWidth(xkb, keycode); ++level) {
                const X11KeySym symbol = XkbKeySymEntry(xkb, keycode, level, each);
                if (symbol != NoSymbol)
                    map.everyLevel_[keycode].push_back(symbol);
            }
        }
        if (const auto modifier = modifierKey(keysym)) {
            map.keyCodes_[keycode] = modifier->keyCode;
        } else if (const auto code = canonicalKeyCode(keysym); code && taken.insert(*code).second) {
            map.keyCodes_[keycode] = *code;
        }
    }
    XkbFreeKeyboard(xkb, 0, True);
    return map;
}

X11KeySym X11KeyboardMap::keysymOf(int keycode) const {
    if (keycode < 0 || keycode >= static_cast<int>(keysyms_.size()))
        return NoSymbol;
    return keysyms_[keycode];
}

std::int64_t X11KeyboardMap::keyCodeOf(int keycode) const {
    if (keycode < 0 || keycode >= static_cast<int>(keyCodes_.size()))
        return kX11OnlyKeyCodeBase + keycode;
    return keyCodes_[keycode];
}

namespace {

// The character a keysym types, as UTF-8; empty for none or a control character.
std::string characterOfSymbol(X11KeySym keysym) {
    if (keysym == NoSymbol)
        return {};
    // Seven bytes hold any code point xkbcommon writes, and its terminating NUL.
    char text[8] = {};
    if (xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(keysym), text, sizeof text) <= 0)
        return {};
    const std::string character(text);
    if (character.empty() || containsCharacterOf(character, CharacterClass::Controls))
        return {};
    return character;
}

}  // namespace

std::string X11KeyboardMap::characterOf(int keycode) const {
    return characterOfSymbol(keysymOf(keycode));
}

std::vector<std::string> X11KeyboardMap::charactersOnEveryLevel(int keycode) const {
    std::vector<std::string> characters;
    if (keycode < 0 || keycode >= static_cast<int>(everyLevel_.size()))
        return characters;
    for (const X11KeySym keysym : everyLevel_[keycode]) {
        std::string character = characterOfSymbol(keysym);
        if (!character.empty() &&
            std::find(characters.begin(), characters.end(), character) == characters.end())
            characters.push_back(std::move(character));
    }
    return characters;
}

std::optional<int> keycodeOfX11OnlyCode(std::int64_t keyCode) {
    // X keycodes run from 8 to 255.
    if (keyCode < kX11OnlyKeyCodeBase + 8 || keyCode > kX11OnlyKeyCodeBase + 255)
        return std::nullopt;
    return static_cast<int>(keyCode - kX11OnlyKeyCodeBase);
}

}  // namespace korvane::platform
