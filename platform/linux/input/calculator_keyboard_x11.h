#pragma once

// CalculatorKeyboardX11: the keyboard handed to an island tool on X11, on a connection of its
// own. It takes every key with one passive grab of any key with any modifiers on the root, in
// synchronous keyboard mode: the server holds each key-down until the handler has answered, then
// keeps it (and its key-up) from the focused application or replays it there. Where another
// client (the window manager, the program's own shortcut tap) holds a key grab, that grab cannot
// be made, and the whole keyboard is grabbed instead: a key the handler declines is then sent on
// through XTest once the grab has gone, down and up (its release may have reached the grab). Characters come from the server's keymap through
// libxkbcommon, in the user's layout, with and without the modifiers held; key codes follow the
// canonical numbering (x11_key_mapping.h) and modifiers DESIGN's mapping (Ctrl is command, Alt
// option, Super control). A keyboard that cannot be taken makes take() false, logged; taken keys
// are never logged. Each tool has a keyboard of its own: one given back lets its grab go a moment
// later, or at once when another of the program's keyboards is taken meanwhile (a page change
// hands the keys from one tool to the next).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/observable.h"
#include "platform/input/calculator_keyboard_capturing.h"
#include "platform/linux/input/x11_key_mapping.h"

union _XEvent;

namespace korvane::platform {

class X11InputConnection;

class CalculatorKeyboardX11 final : public CalculatorKeyboardCapturing {
public:
    // `displayName` empty: the DISPLAY environment variable. Without an X server every take()
    // fails.
    explicit CalculatorKeyboardX11(const std::string& displayName = {});
    ~CalculatorKeyboardX11() override;

    bool take(KeyHandler handler) override;
    void release() override;
    bool held() const override { return static_cast<bool>(handler_); }

private:
    enum class Grab { none, keys, keyboard };
    struct Keymap;

    void handleCore(_XEvent& event);
    // The key's press, its code from `keysym`, the symbol the keyboard map reads for it.
    CalculatorKeyPress pressOf(const _XEvent& event, X11KeySym keysym);
    void removeGrab();
    // Lets go at once of the grabs that the program's other keyboards were given back with.
    void dropGrabsGivenBack();

    std::unique_ptr<X11InputConnection> connection_;
    std::unique_ptr<Keymap> keymap_;
    Subscription coreSubscription_;
    KeyHandler handler_;
    std::set<unsigned> taken_;
    // Consumed keys not yet up, kept across a release: the grab goes once they are.
    std::set<unsigned> down_;
    bool removeWhenUp_ = false;
    int generation_ = 0;
    Grab grab_ = Grab::none;
    // The last grab made, which decides what becomes of a key that arrives after it went.
    Grab lastGrab_ = Grab::none;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
