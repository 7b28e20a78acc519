#pragma once

// KeyboardBlockX11: the keyboard block on X11, on a connection of its own: an active XInput2 grab
// of every master keyboard on the root window, so the server hands every key (media and volume
// keys too) to this connection and none to any window or other client's key grab; the pointer
// stays free. XInput2 marks auto-repeats, so a held key's repeats are no new presses and a held
// Escape never looks released. Escape is told by its keysym, modifiers by theirs (they are
// swallowed without a report). The grab fails while another client holds a keyboard (a menu
// open, a screen locker): install() is then false, logged, and nothing stays grabbed.
//
// Main thread only: the connection reads its socket from Qt's event loop.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "platform/input/keyboard_block.h"

namespace korvane::platform {

class X11InputConnection;
struct X11RawInput;

class KeyboardBlockX11 final : public KeyboardBlock {
public:
    // `displayName` empty: the DISPLAY environment variable. Without an X server every install()
    // fails.
    explicit KeyboardBlockX11(const std::string& displayName = {});
    ~KeyboardBlockX11() override;
    KeyboardBlockX11(const KeyboardBlockX11&) = delete;
    KeyboardBlockX11& operator=(const KeyboardBlockX11&) = delete;

    bool install(Handler handler) override;
    void remove() override;

private:
    void handleKey(const X11RawInput& input);
    void ungrab();

    std::unique_ptr<X11InputConnection> connection_;
    Subscription keySubscription_;
    Handler handler_;
    // The master keyboards grabbed, by XInput2 device id; empty when the keyboard is free.
    std::vector<int> grabbed_;
    // The keys down under the grab, by X keycode.
    std::set<int> down_;
};

}  // namespace korvane::platform
