#include "platform/linux/input/calculator_keyboard_x11.h"

#include <QTimer>

#include "core/logger.h"
#include "platform/linux/input/x11_key_mapping.h"
#include "platform/linux/x11/x11_input_connection.h"

// Xlib and xkbcommon after the Qt headers: Xlib's macros clash with Qt's names.
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/linux/x11/x_error_trap.h"

namespace korvane::platform {

namespace {

constexpr std::int64_t kUnplacedKey = 0xFFFF;

const Logger& calculatorKeyboardLogger() {
    static const Logger logger("app.korvane", "Calculator");
    return logger;
}

// Sends a key the whole keyboard's grab took on to the focused window, down and up. Its own
// release may have come to the grab already, before the tool answered, or come later from
// another device (the user's keyboard, where this press is XTest's): a press sent alone stayed
// down on XTest's keyboard and repeated in the window until another press of the key.
void sendOn(Display* display, unsigned keycode) {
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
}

// Every keyboard of the program (main thread only), so that one being taken can end the grabs
// the others have been given back with but not yet let go of.
std::set<CalculatorKeyboardX11*>& liveKeyboards() {
    static std::set<CalculatorKeyboardX11*> keyboards;
    return keyboards;
}

std::string utf8Of(xkb_state* state, xkb_keycode_t keycode) {
    char text[64] = {};
    const int length = xkb_state_key_get_utf8(state, keycode, text, sizeof text);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof text)
        return {};
    // Control characters (Return, Escape, Backspace as text) are no characters of the key.
    if (length == 1 && (static_cast<unsigned char>(text[0]) < 0x20 || text[0] == 0x7f))
        return {};
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

// The server's keymap as libxkbcommon reads it, with a state to read a key under the event's
// modifiers and one under none.
struct CalculatorKeyboardX11::Keymap {
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;

    explicit Keymap(Display* display) {
        xcb_connection_t* xcb = XGetXCBConnection(display);
        context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!context || !xcb ||
            !xkb_x11_setup_xkb_extension(
                xcb, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
            return;
        const std::int32_t device = xkb_x11_get_core_keyboard_device_id(xcb);
        keymap = xkb_x11_keymap_new_from_device(context, xcb, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (keymap)
            state = xkb_state_new(keymap);
    }
    ~Keymap() {
        if (state)
            xkb_state_unref(state);
        if (keymap)
            xkb_keymap_unref(keymap);
        if (context)
            xkb_context_unref(context);
    }
    Keymap(const Keymap&) = delete;
    Keymap& operator=(const Keymap&) = delete;

    // The key's text under the core event's modifier and group bits, and under no modifiers in
    // the same group.
    std::pair<std::string, std::string> characters(unsigned keycode, unsigned eventState) {
        if (!state)
            return {};
        const xkb_layout_index_t group = (eventState >> 13) & 0x3;
        xkb_state_update_mask(state, eventState & 0xff, 0, 0, 0, 0, group);
        std::string with = utf8Of(state, keycode);
        xkb_state_update_mask(state, 0, 0, 0, 0, 0, group);
        std::string without = utf8Of(state, keycode);
        return {std::move(with), std::move(without)};
    }
};

CalculatorKeyboardX11::CalculatorKeyboardX11(const std::string& displayName)
    : connection_(X11InputConnection::open(displayName, /*watchRawInput=*/false)) {
    liveKeyboards().insert(this);
    if (!connection_)
        return;
    keymap_ = std::make_unique<Keymap>(connection_->display());
    coreSubscription_ = connection_->subscribeCore([this](XEvent& event) { handleCore(event); });
}

CalculatorKeyboardX11::~CalculatorKeyboardX11() {
    liveKeyboards().erase(this);
    handler_ = nullptr;
    removeGrab();
}

bool CalculatorKeyboardX11::take(KeyHandler handler) {
    ++generation_;
    removeWhenUp_ = false;
    handler_ = std::move(handler);
    taken_.clear();
    if (grab_ != Grab::none)
        return true;
    if (!connection_) {
        calculatorKeyboardLogger().error("The keyboard cannot be taken: no X server");
        handler_ = nullptr;
        return false;
    }
    // Another tool's keyboard may still hold the grab it was just given back with: the server
    // would refuse this one.
    dropGrabsGivenBack();
    Display* display = connection_->display();
    // The layouts as they are now: the user may have changed them since the last capture.
    keymap_ = std::make_unique<Keymap>(display);
    const Window root = connection_->rootWindow();
    {
        XErrorTrap trap(display);
        XGrabKey(display, AnyKey, AnyModifier, root, False, GrabModeAsync, GrabModeSync);
        XSync(display, False);
        if (trap.errors().empty()) {
            grab_ = lastGrab_ = Grab::keys;
            return true;
        }
        // Some key is another client's: none of this grab was made.
    }
    const int result =
        XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) {
        grab_ = lastGrab_ = Grab::keyboard;
        return true;
    }
    calculatorKeyboardLogger().error(
        "The keyboard cannot be taken: another program holds it (X grab status {})", result);
    handler_ = nullptr;
    return false;
}

void CalculatorKeyboardX11::release() {
    handler_ = nullptr;
    taken_.clear();
    // The grab goes a moment later, so that a release followed at once by a new take keeps it.
    const int generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, [this, alive, generation] {
        if (alive.expired() || generation != generation_ || handler_)
            return;
        // The server ends the grab a consumed key started only at its key-up: until then the
        // key grab stays, so that the key-up still comes here.
        if (down_.empty())
            removeGrab();
        else
            removeWhenUp_ = true;
    });
}

void CalculatorKeyboardX11::removeGrab() {
    if (grab_ == Grab::none || !connection_)
        return;
    Display* display = connection_->display();
    if (grab_ == Grab::keys)
        XUngrabKey(display, AnyKey, AnyModifier, connection_->rootWindow());
    else
        XUngrabKeyboard(display, CurrentTime);
    grab_ = Grab::none;
    removeWhenUp_ = false;
    down_.clear();
    XFlush(display);
}

void CalculatorKeyboardX11::dropGrabsGivenBack() {
    for (CalculatorKeyboardX11* other : liveKeyboards()) {
        // A consumed key still held keeps its grab until its key-up, as after any release.
        if (other == this || other->handler_ || other->grab_ == Grab::none || !other->down_.empty())
            continue;
        other->removeGrab();
        // The other connection's ungrab reaches the server before this one's grab.
        XSync(other->connection_->display(), False);
    }
}

CalculatorKeyPress CalculatorKeyboardX11::pressOf(const XEvent& event, X11KeySym keysym) {
    const XKeyEvent& key = event.xkey;
    CalculatorKeyPress press;
    std::tie(press.characters, press.charactersIgnoringModifiers) =
        keymap_->characters(key.keycode, key.state);
    // A command reads by the key's Latin letter, as the program's shortcuts do: Ctrl+V on a
    // Russian group is the V key, not Ctrl+м.
    if (key.state & ControlMask)
        press.charactersIgnoringModifiers =
            X11KeyboardMap::read(connection_->display()).characterOf(static_cast<int>(key.keycode));
    // A key without a place on the ANSI keyboard gets a code no tool reads.
    press.keyCode = static_cast<std::uint16_t>(canonicalKeyCode(keysym).value_or(kUnplacedKey));
    press.command = key.state & ControlMask;
    press.option = key.state & Mod1Mask;
    press.control = key.state & Mod4Mask;
    press.shift = key.state & ShiftMask;
    return press;
}

void CalculatorKeyboardX11::handleCore(XEvent& event) {
    if (event.type != KeyPress && event.type != KeyRelease)
        return;
    Display* display = connection_->display();
    const unsigned keycode = event.xkey.keycode;
    if (grab_ == Grab::none) {
        // A key that went down while the grab still stood, before the server saw it go: it is
        // the focused window's. The key grab's server holds the keyboard for it; the whole
        // keyboard's grab delivered it here, and it is sent on.
        if (event.type == KeyPress) {
            if (lastGrab_ == Grab::keys)
                XAllowEvents(display, ReplayKeyboard, CurrentTime);
            else
                sendOn(display, keycode);
            XFlush(display);
        }
        return;
    }
    if (event.type == KeyRelease) {
        // A consumed key's release stays here; others come here only while the whole keyboard is
        // grabbed, and are the user's to finish where the key went.
        taken_.erase(keycode);
        down_.erase(keycode);
        if (removeWhenUp_ && down_.empty())
            removeGrab();
        return;
    }
    // Modifier keys are no keys of the tool's: they pass, and the server keeps their state.
    const X11KeySym keysym = X11KeyboardMap::read(display).keysymOf(static_cast<int>(keycode));
    if (IsModifierKey(keysym) || modifierKey(keysym)) {
        if (grab_ == Grab::keys)
            XAllowEvents(display, ReplayKeyboard, CurrentTime);
        XFlush(display);
        connection_->dispatchPendingLater();
        return;
    }
    // A copy: the handler may release the keyboard, or take it for another, while it runs.
    const KeyHandler handler = handler_;
    const bool consumed = handler && handler(pressOf(event, keysym));
    if (consumed) {
        taken_.insert(keycode);
        down_.insert(keycode);
    }
    if (grab_ == Grab::keys) {
        XAllowEvents(display, consumed ? AsyncKeyboard : ReplayKeyboard, CurrentTime);
    } else if (!consumed) {
        // With the whole keyboard grabbed a declined key can only be sent on: the grab goes
        // first, so that the server hands the key to the focused window. Requests run in order.
        const bool keep = static_cast<bool>(handler_);
        XUngrabKeyboard(display, CurrentTime);
        sendOn(display, keycode);
        if (keep)
            XGrabKeyboard(display, connection_->rootWindow(), False, GrabModeAsync, GrabModeAsync,
                          CurrentTime);
        else
            grab_ = Grab::none;
    }
    XFlush(display);
    // Reading the keymap and the keysym may have pulled the next events into Xlib's queue,
    // where the socket no longer shows them.
    connection_->dispatchPendingLater();
}

}  // namespace korvane::platform
