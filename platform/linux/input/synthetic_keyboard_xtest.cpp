#include "platform/linux/input/synthetic_keyboard_xtest.h"

#include <QTimer>
#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "core/logger.h"
#include "core/text/text_characters.h"
#include "platform/linux/input/paste_chord.h"

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/linux/x11/x11_focused_window.h"

namespace korvane::platform {
namespace {

const Logger& inputLog() {
    static const Logger logger("app.korvane", "SyntheticInput");
    return logger;
}

// Characters between two checks of the keyboard focus.
constexpr int kKeysPerFocusCheck = 20;
// How long a client may take to read a new keymap before the keycodes it names are mapped anew.
constexpr auto kRoundPause = std::chrono::milliseconds(100);
// How long the spare keycodes keep their characters after a session, so that a busy client still
// reads the typed keys with the keymap they were typed with.
constexpr int kRestoreDelayMs = 1000;

Unexpected<Error> unavailable() {
    return fail(std::string(SyntheticKeyboard::kUnavailable),
                "Typing into other applications is not available: no X display with the XTest "
                "extension.");
}

Unexpected<Error> focusLost() {
    return fail(std::string(SyntheticKeyboard::kFocusLost),
                "The window the text was meant for closed or lost the keyboard focus.");
}

Unexpected<Error> postFailed(std::string_view what) {
    return fail(std::string(SyntheticKeyboard::kPostFailed),
                std::string("A key press could not be posted: ") + std::string(what) + ".");
}

// Catches the X protocol errors of this connection's requests between construction and
// destruction, instead of Xlib's default handler ending the process.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        failed_ = false;
        previous_ = XSetErrorHandler(&ErrorTrap::handle);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    // Waits for the server's answer to everything sent so far; true when one was an error.
    bool failed() {
        XSync(display_, False);
        return failed_;
    }

private:
    static int handle(Display*, XErrorEvent*) {
        failed_ = true;
        return 0;
    }

    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
    static inline bool failed_ = false;
};

// The keysym that types `character`: Latin-1 keysyms equal their code point, every other
// character has the Unicode keysym range.
unsigned long keysymFor(char32_t character) {
    if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
        return character;
    return 0x1000000 + character;
}

// The length of the UTF-8 sequence a lead byte starts (1 for a byte that starts none).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    if (lead >= 0xe0)
        return lead <= 0xef ? 3 : 1;
    if (lead >= 0xc2)
        return 2;
    return 1;
}

// The keysyms of `text`, one per code point: a line break (LF, CR or CR LF) is Return and a tab
// is Tab.
std::vector<unsigned long> keysymsOf(std::string_view text) {
    std::vector<unsigned long> keysyms;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = codePointAt(text, offset);
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[offset]));
        if (character == 0xfffd && text.substr(offset, 3) != "\xef\xbf\xbd")
            length = 1;
        offset += std::min(length, text.size() - offset);
        if (character == '\r' && offset < text.size() && text[offset] == '\n')
            continue;
        if (character == '\n' || character == '\r')
            keysyms.push_back(XK_Return);
        else if (character == '\t')
            keysyms.push_back(XK_Tab);
        else
            keysyms.push_back(keysymFor(character));
    }
    return keysyms;
}

// The chord that pastes into the application holding the input focus `focus`. Under "focus
// follows the pointer" (PointerRoot) the window manager's active window stands for it.
PasteChord chordForFocus(Display* display, Window focus) {
    // The window may close meanwhile; its class is then simply not found.
    ErrorTrap trap(display);
    Window window = focus;
    if (window == PointerRoot)
        window = focusedWindow(display, DefaultRootWindow(display));
    const auto windowClass = windowClassHolding(display, window);
    if (!windowClass)
        return PasteChord::controlV;
    const auto chord = pasteChordForWindowClass(windowClass->instanceName, windowClass->className);
    if (chord != PasteChord::controlV) {
        inputLog().debug("Pasting into {} with {}", windowClass->className,
                         chord == PasteChord::none ? "no shortcut: typing" : "Shift+Ctrl+V");
    }
    return chord;
}

}  // namespace

SyntheticKeyboardXTest::SyntheticKeyboardXTest(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) {
        inputLog().error("No X display to post keys to");
        return;
    }
    // Asked through Xlib itself: XTest's own library opens with the first key posted.
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XTEST", &opcode, &event, &error)) {
        inputLog().error("The X server has no XTest extension; keys cannot be posted");
        XCloseDisplay(display);
        return;
    }
    display_ = display;
    int minKeycode = 0, maxKeycode = 0;
    XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
    const int count = maxKeycode - minKeycode + 1;
    KeySym* map =
        XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode), count, &keysymsPerKeycode_);
    std::set<int> modifierKeys;
    if (XModifierKeymap* modifiers = XGetModifierMapping(display_)) {
        for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) {
            const KeyCode keycode = modifiers->modifiermap[i];
            modifierKeys.insert(keycode);
            if (keycode != 0 && XkbKeycodeToKeysym(display_, keycode, 0, 0) == XK_Num_Lock)
                numLockMask_ |= 1u << (i / modifiers->max_keypermod);
        }
        XFreeModifiermap(modifiers);
    }
    for (int i = 0; map && i < count; ++i) {
        bool empty = true;
        for (int j = 0; j < keysymsPerKeycode_; ++j)
            empty = empty && map[i * keysymsPerKeycode_ + j] == NoSymbol;
        if (empty && !modifierKeys.contains(minKeycode + i))
            spare_.push_back(static_cast<unsigned char>(minKeycode + i));
    }
    if (map)
        XFree(map);
    if (spare_.empty())
        inputLog().warning("The keymap has no free keycode; only keys it holds can be typed");
    restoreTimer_ = std::make_unique<QTimer>();
    restoreTimer_->setSingleShot(true);
    QObject::connect(restoreTimer_.get(), &QTimer::timeout, [this] { restoreSpareKeys(); });
}

SyntheticKeyboardXTest::~SyntheticKeyboardXTest() {
    if (!display_)
        return;
    if (capsLockReleased_)
        XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, LockMask);
    restoreSpareKeys();
    XCloseDisplay(display_);
}

bool SyntheticKeyboardXTest::modifiersHeld() const {
    if (!display_)
        return false;
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y,
                       &mask))
        return false;
    return (mask & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask)) != 0;
}

Result<void> SyntheticKeyboardXTest::begin() {
    if (!display_)
        return unavailable();
    restoreTimer_->stop();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    if (focus == None)
        return focusLost();
    focus_ = focus;
    inSession_ = true;
    pasteChord_ = chordForFocus(display_, focus);
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success &&
        (state.locked_mods & LockMask) != 0) {
        capsLockReleased_ = XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, 0) != False;
        XSync(display_, False);
    }
    readPlainKeys();
    return {};
}

void SyntheticKeyboardXTest::readPlainKeys() {
    plainKeys_.clear();
    XkbStateRec state{};
    // Num Lock changes only the keypad, whose keysyms no character maps to.
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success || state.group != 0 ||
        (state.mods & ~numLockMask_) != 0) {
        return;
    }
    int minKeycode = 0, maxKeycode = 0;
    XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode),
                                      maxKeycode - minKeycode + 1, &perKeycode);
    if (!map)
        return;
    const std::set<unsigned char> spare(spare_.begin(), spare_.end());
    for (int keycode = minKeycode; keycode <= maxKeycode && perKeycode > 0; ++keycode) {
        const KeySym keysym = map[(keycode - minKeycode) * perKeycode];
        if (keysym != NoSymbol && !spare.contains(static_cast<unsigned char>(keycode)))
            plainKeys_.try_emplace(keysym, static_cast<unsigned char>(keycode));
    }
    XFree(map);
}

unsigned char SyntheticKeyboardXTest::ownKeyFor(unsigned long keysym) const {
    const auto plain = plainKeys_.find(keysym);
    if (plain != plainKeys_.end())
        return plain->second;
    // Return and Tab have no character a modifier could change.
    if (keysym == XK_Return || keysym == XK_Tab)
        return static_cast<unsigned char>(XKeysymToKeycode(display_, keysym));
    return 0;
}

void SyntheticKeyboardXTest::end() {
    inSession_ = false;
    if (display_ && std::exchange(capsLockReleased_, false)) {
        // After the typed keys in the server's queue, so they all met it unlocked.
        XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, LockMask);
        XSync(display_, False);
    }
    if (display_ && !mapped_.empty())
        restoreTimer_->start(kRestoreDelayMs);
    // The server tells every client of each keymap change. This connection reads no events, so
    // those notices are dropped here rather than piling up in its queue for the whole run.
    if (display_)
        XSync(display_, True);
}

Result<void> SyntheticKeyboardXTest::checkFocus() const {
    if (!display_)
        return unavailable();
    if (!inSession_)
        return focusLost();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    if (focus != focus_)
        return focusLost();
    return {};
}

Result<void> SyntheticKeyboardXTest::tapKey(unsigned char keycode) {
    if (!XTestFakeKeyEvent(display_, keycode, True, CurrentTime) ||
        !XTestFakeKeyEvent(display_, keycode, False, CurrentTime)) {
        return postFailed("the X server refused it");
    }
    return {};
}

Result<std::vector<unsigned char>> SyntheticKeyboardXTest::mapSpareKeys(
    const std::vector<unsigned long>& keysyms) {
    std::map<unsigned long, unsigned char> byKeysym;
    for (const auto& [keycode, keysym] : mapped_)
        byKeysym[keysym] = keycode;
    // Empty keys first; a key that carries another character is taken only when none is left,
    // as the next pieces of the text may well need that character again.
    std::vector<unsigned char> free;
    std::vector<unsigned char> evictable;
    const std::set<unsigned long> wanted(keysyms.begin(), keysyms.end());
    for (const auto keycode : spare_) {
        const auto it = mapped_.find(keycode);
        if (it == mapped_.end())
            free.push_back(keycode);
        else if (!wanted.contains(it->second))
            evictable.push_back(keycode);
    }
    const std::size_t emptyKeys = free.size();
    free.insert(free.end(), evictable.begin(), evictable.end());
    std::vector<std::pair<unsigned char, unsigned long>> changes;
    for (const auto keysym : wanted) {
        if (byKeysym.contains(keysym))
            continue;
        if (changes.size() == free.size())
            return postFailed("the keymap has no free key for the character");
        const unsigned char keycode = free[changes.size()];
        changes.emplace_back(keycode, keysym);
        byKeysym[keysym] = keycode;
    }
    if (changes.size() > emptyKeys) {
        // A key of the previous round gets another character: give the focused client time to
        // have read the keymap those keys were typed with.
        XSync(display_, False);
        std::this_thread::sleep_for(kRoundPause);
    }
    ErrorTrap trap(display_);
    for (const auto& [keycode, keysym] : changes) {
        std::vector<KeySym> column(static_cast<std::size_t>(keysymsPerKeycode_), keysym);
        XChangeKeyboardMapping(display_, keycode, keysymsPerKeycode_, column.data(), 1);
        mapped_[keycode] = keysym;
    }
    if (trap.failed())
        return postFailed("the keymap could not be changed");
    std::vector<unsigned char> keycodes;
    keycodes.reserve(keysyms.size());
    for (const auto keysym : keysyms)
        keycodes.push_back(byKeysym[keysym]);
    return keycodes;
}

void SyntheticKeyboardXTest::restoreSpareKeys() {
    if (mapped_.empty())
        return;
    ErrorTrap trap(display_);
    std::vector<KeySym> empty(static_cast<std::size_t>(keysymsPerKeycode_), NoSymbol);
    for (const auto& [keycode, keysym] : mapped_)
        XChangeKeyboardMapping(display_, keycode, keysymsPerKeycode_, empty.data(), 1);
    mapped_.clear();
    if (trap.failed())
        inputLog().warning("The free keycodes used for typing could not be emptied again");
}

Result<void> SyntheticKeyboardXTest::deleteBackward(int count) {
    if (auto focus = checkFocus(); !focus)
        return focus;
    const KeyCode backspace = XKeysymToKeycode(display_, XK_BackSpace);
    if (backspace == 0)
        return postFailed("the keymap has no BackSpace key");
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % kKeysPerFocusCheck == 0) {
            if (auto focus = checkFocus(); !focus)
                return focus;
        }
        if (auto tapped = tapKey(backspace); !tapped)
            return tapped;
    }
    XSync(display_, False);
    return {};
}

Result<void> SyntheticKeyboardXTest::type(std::string_view text) {
    if (auto focus = checkFocus(); !focus)
        return focus;
    const auto keysyms = keysymsOf(text);
    std::size_t index = 0;
    int sinceCheck = 0;
    while (index < keysyms.size()) {
        // One round: the characters from `index` on that fit the spare keycodes together.
        std::vector<unsigned long> round;
        std::set<unsigned long> distinct;
        std::size_t end = index;
        for (; end < keysyms.size(); ++end) {
            const auto keysym = keysyms[end];
            if (ownKeyFor(keysym) == 0 && !distinct.contains(keysym)) {
                if (distinct.size() == spare_.size())
                    break;
                distinct.insert(keysym);
            }
            round.push_back(keysym);
        }
        if (round.empty())
            return postFailed("the keymap has no free key for the character");
        std::vector<unsigned long> spareKeysyms;
        for (const auto keysym : round) {
            if (distinct.contains(keysym))
                spareKeysyms.push_back(keysym);
        }
        auto keycodes = mapSpareKeys(spareKeysyms);
        if (!keycodes)
            return fail(keycodes.error());
        std::size_t spareIndex = 0;
        for (const auto keysym : round) {
            if (++sinceCheck > kKeysPerFocusCheck) {
                sinceCheck = 1;
                if (auto focus = checkFocus(); !focus)
                    return focus;
            }
            const unsigned char keycode =
                distinct.contains(keysym) ? keycodes.value()[spareIndex++] : ownKeyFor(keysym);
            if (auto tapped = tapKey(keycode); !tapped)
                return tapped;
        }
        index = end;
    }
    XSync(display_, False);
    return {};
}

bool SyntheticKeyboardXTest::focusTakesPaste() const {
    return inSession_ && pasteChord_ != PasteChord::none;
}

Result<void> SyntheticKeyboardXTest::press(SyntheticShortcut shortcut) {
    if (auto focus = checkFocus(); !focus)
        return focus;
    const bool paste = shortcut == SyntheticShortcut::paste;
    if (paste && pasteChord_ == PasteChord::none)
        return postFailed("the focused window pastes the clipboard with no shortcut");
    const KeySym letter = paste ? XK_v : XK_c;
    KeyCode key = XKeysymToKeycode(display_, letter);
    if (key == 0) {
        auto keycodes = mapSpareKeys({letter});
        if (!keycodes)
            return fail(keycodes.error());
        key = keycodes.value().front();
    }
    std::vector<KeyCode> modifiers{XKeysymToKeycode(display_, XK_Control_L)};
    if (modifiers.front() == 0)
        return postFailed("the keymap has no Ctrl key");
    if (paste && pasteChord_ == PasteChord::shiftControlV) {
        modifiers.insert(modifiers.begin(), XKeysymToKeycode(display_, XK_Shift_L));
        if (modifiers.front() == 0)
            return postFailed("the keymap has no Shift key");
    }
    Result<void> tapped;
    std::size_t held = 0;
    for (; held < modifiers.size(); ++held) {
        if (!XTestFakeKeyEvent(display_, modifiers[held], True, CurrentTime)) {
            tapped = postFailed("the X server refused it");
            break;
        }
    }
    if (tapped)
        tapped = tapKey(key);
    // The modifiers are let go even when the letter failed, so none is ever left held.
    while (held-- > 0)
        XTestFakeKeyEvent(display_, modifiers[held], False, CurrentTime);
    XSync(display_, False);
    return tapped;
}

}  // namespace korvane::platform
