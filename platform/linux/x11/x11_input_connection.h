#pragma once

// X11InputConnection: a connection of the program's own to the X server for watching the user's
// input as it happens. It selects XInput2 raw key presses, key releases and button presses on the
// root window for every master device, so listeners see all input whatever window has focus and
// whatever grabs are active, and it passes the core events sent to this connection (key grabs,
// mapping changes) to whoever subscribed. It tells the program's own synthetic input, posted
// through the X server's core XTest devices, from the user's.
//
// One connection serves every watcher of global input (the hot-key tap, mouse monitors), so the
// server sends each event once. Main thread only: the connection reads its socket from Qt's event
// loop and calls listeners there.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/observable.h"

struct _XDisplay;
union _XEvent;

class QSocketNotifier;

namespace korvane::platform {

struct X11RawInput {
    enum class Kind { keyPress, keyRelease, buttonPress, buttonRelease, motion };
    Kind kind = Kind::keyPress;
    // The X keycode, or the pointer button number (0 for motion).
    int detail = 0;
    // The slave device the input came from.
    int sourceDevice = 0;
    // Server time in milliseconds: the core event of the same input carries the same time.
    unsigned long time = 0;
    // The X server marked it as a key repeat.
    bool isRepeat = false;
    // Posted through the program's own synthetic-input path (the core XTest devices).
    bool fromOwnDevice = false;
};

class X11InputConnection {
public:
    // Connects to `displayName` (the DISPLAY environment variable when empty). None, with the
    // reason logged, when there is no X server or it lacks XInput 2.2. Without `watchRawInput`
    // the connection only passes on the core events sent to it: a client that grabs keys must
    // be another client than the raw-input reader, since the server sends raw events of grabbed
    // input to every client but the grabbing one.
    static std::unique_ptr<X11InputConnection> open(const std::string& displayName = {},
                                                    bool watchRawInput = true);
    ~X11InputConnection();
    X11InputConnection(const X11InputConnection&) = delete;
    X11InputConnection& operator=(const X11InputConnection&) = delete;

    _XDisplay* display() const { return display_; }
    // Adds raw pointer motion and button releases to what the connection watches, for the
    // pointer monitors; raw-input listeners see them from then on. Once is enough.
    void watchPointer();

    unsigned long rootWindow() const { return root_; }

    // Listeners run on the main thread in the order they subscribed. Raw listeners also get the
    // keys of a device this connection grabbed through XInput2 (XIGrabDevice).
    Subscription subscribeRaw(std::function<void(const X11RawInput&)> listener);
    Subscription subscribeCore(std::function<void(_XEvent&)> listener);

    // Reads and dispatches every event the server has sent. The socket notifier calls it; an owner
    // calls it after a round trip of its own, which may have pulled events into Xlib's queue
    // without the socket showing them. A call from inside a listener returns at once.
    void dispatchPending();
    // The same, from Qt's event loop soon after: for owners that made a round trip inside a
    // listener, where events cannot be dispatched at once.
    void dispatchPendingLater();

private:
    X11InputConnection(_XDisplay* display, int xinputOpcode, bool watchRawInput);
    void selectRawInput();
    void dispatch(_XEvent& event);
    void refreshOwnDevices();

    _XDisplay* display_;
    unsigned long root_;
    int xinputOpcode_;
    bool watchesRawInput_ = false;
    bool watchesPointer_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::set<int> ownDevices_;
    bool dispatching_ = false;
    int nextListenerId_ = 0;
    std::map<int, std::shared_ptr<std::function<void(const X11RawInput&)>>> rawListeners_;
    std::map<int, std::shared_ptr<std::function<void(_XEvent&)>>> coreListeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
