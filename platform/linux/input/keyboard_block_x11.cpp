#include "platform/linux/input/keyboard_block_x11.h"

#include "core/logger.h"
#include "platform/linux/input/x11_key_mapping.h"
#include "platform/linux/x11/x11_input_connection.h"

// Xlib after the Qt headers: its macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace korvane::platform {
namespace {

const Logger& keyboardBlockLogger() {
    static const Logger logger("app.korvane", "KeyboardLock");
    return logger;
}

std::vector<int> masterKeyboards(Display* display) {
    std::vector<int> keyboards;
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllMasterDevices, &count);
    for (int i = 0; i < count; ++i)
        if (devices[i].use == XIMasterKeyboard)
            keyboards.push_back(devices[i].deviceid);
    if (devices)
        XIFreeDeviceInfo(devices);
    return keyboards;
}

}  // namespace

KeyboardBlockX11::KeyboardBlockX11(const std::string& displayName)
    : connection_(X11InputConnection::open(displayName, /*watchRawInput=*/false)) {
    if (connection_)
        keySubscription_ =
            connection_->subscribeRaw([this](const X11RawInput& input) { handleKey(input); });
}

KeyboardBlockX11::~KeyboardBlockX11() {
    remove();
}

bool KeyboardBlockX11::install(Handler handler) {
    handler_ = std::move(handler);
    if (!grabbed_.empty())
        return true;
    if (!connection_) {
        keyboardBlockLogger().error("The keyboard cannot be locked: no X server");
        handler_ = nullptr;
        return false;
    }
    Display* display = connection_->display();
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_KeyPress);
    XISetMask(bits, XI_KeyRelease);
    XIEventMask mask{XIAllDevices, static_cast<int>(sizeof bits), bits};
    for (const int keyboard : masterKeyboards(display)) {
        const Status status =
            XIGrabDevice(display, keyboard, connection_->rootWindow(), CurrentTime, None,
                         XIGrabModeAsync, XIGrabModeAsync, False, &mask);
        if (status != GrabSuccess) {
            keyboardBlockLogger().error(
                "The keyboard cannot be locked: another program holds it (X grab status {})",
                status);
            ungrab();
            handler_ = nullptr;
            return false;
        }
        grabbed_.push_back(keyboard);
    }
    if (grabbed_.empty()) {
        keyboardBlockLogger().error("The keyboard cannot be locked: the X server has none");
        handler_ = nullptr;
        return false;
    }
    down_.clear();
    XFlush(display);
    return true;
}

void KeyboardBlockX11::remove() {
    handler_ = nullptr;
    ungrab();
}

void KeyboardBlockX11::ungrab() {
    if (grabbed_.empty() || !connection_)
        return;
    for (const int keyboard : grabbed_)
        XIUngrabDevice(connection_->display(), keyboard, CurrentTime);
    grabbed_.clear();
    down_.clear();
    // Waited for: a key typed right after the unlock goes to the focused window, not here.
    XSync(connection_->display(), False);
    connection_->dispatchPendingLater();
}

void KeyboardBlockX11::handleKey(const X11RawInput& input) {
    if (grabbed_.empty() ||
        (input.kind != X11RawInput::Kind::keyPress && input.kind != X11RawInput::Kind::keyRelease))
        return;
    const X11KeySym keysym = X11KeyboardMap::read(connection_->display()).keysymOf(input.detail);
    const bool escape = keysym == XK_Escape;
    std::optional<KeyboardBlockEvent> report;
    if (input.kind == X11RawInput::Kind::keyPress) {
        const bool repeat = input.isRepeat || !down_.insert(input.detail).second;
        if (!repeat && escape)
            report = KeyboardBlockEvent::escapeDown;
        else if (!repeat && !IsModifierKey(keysym) && !modifierKey(keysym))
            report = KeyboardBlockEvent::keyPressed;
    } else if (down_.erase(input.detail) > 0 && escape) {
        // A release of a key that went down before the grab has no press here: nothing to say.
        report = KeyboardBlockEvent::escapeUp;
    }
    // A copy: the handler may remove the block, and with it the handler, while it runs.
    if (report && handler_) {
        const Handler handler = handler_;
        handler(*report);
    }
    // Reading the keysym may have pulled the next events into Xlib's queue.
    if (connection_)
        connection_->dispatchPendingLater();
}

}  // namespace korvane::platform
