#include "platform/linux/x11/x11_input_connection.h"

// Qt before Xlib: Xlib's macros (None, Bool, KeyPress, ...) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <QSocketNotifier>

#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& inputLog() {
    static const Logger logger("app.korvane", "X11Input");
    return logger;
}

// Calls every listener of `listeners` with `argument`; a listener may drop itself or others.
template <class Listeners, class Argument>
void notify(Listeners& listeners, Argument& argument) {
    for (auto it = listeners.begin(); it != listeners.end();) {
        const auto id = it->first;
        const auto listener = it->second;
        (*listener)(argument);
        it = listeners.upper_bound(id);
    }
}

template <class Listeners, class Listener>
Subscription addListener(Listeners& listeners, int& nextId, Listener listener,
                         const std::shared_ptr<bool>& alive) {
    const auto id = nextId++;
    listeners.emplace(id, std::make_shared<Listener>(std::move(listener)));
    std::weak_ptr<bool> weakAlive = alive;
    return Subscription([&listeners, id, weakAlive] {
        if (!weakAlive.expired())
            listeners.erase(id);
    });
}

}  // namespace

std::unique_ptr<X11InputConnection> X11InputConnection::open(const std::string& displayName,
                                                             bool watchRawInput) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) {
        inputLog().error("Can't watch global input: no X server at {}",
                         displayName.empty() ? "$DISPLAY" : displayName);
        return nullptr;
    }
    int opcode = 0, firstEvent = 0, firstError = 0;
    int major = 2, minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2 ||
        (major == 2 && minor < 2)) {
        inputLog().error("Can't watch global input: the X server lacks XInput 2.2");
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<X11InputConnection>(
        new X11InputConnection(display, opcode, watchRawInput));
}

X11InputConnection::X11InputConnection(Display* display, int xinputOpcode, bool watchRawInput)
    : display_(display), root_(DefaultRootWindow(display)), xinputOpcode_(xinputOpcode) {
    watchesRawInput_ = watchRawInput;
    if (watchRawInput)
        selectRawInput();
    notifier_ =
        std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { dispatchPending(); });
}

void X11InputConnection::selectRawInput() {
    // Raw events of the master devices: each input once, with the slave it came from.
    unsigned char rawMask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(rawMask, XI_RawKeyPress);
    XISetMask(rawMask, XI_RawKeyRelease);
    XISetMask(rawMask, XI_RawButtonPress);
    if (watchesPointer_) {
        XISetMask(rawMask, XI_RawButtonRelease);
        XISetMask(rawMask, XI_RawMotion);
    }
    // Device changes can only be selected for all devices.
    unsigned char hierarchyMask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(hierarchyMask, XI_HierarchyChanged);
    XIEventMask masks[] = {
        {XIAllMasterDevices, sizeof rawMask, rawMask},
        {XIAllDevices, sizeof hierarchyMask, hierarchyMask},
    };
    XISelectEvents(display_, root_, masks, 2);
    refreshOwnDevices();
    XFlush(display_);
}

void X11InputConnection::watchPointer() {
    if (watchesPointer_ || !watchesRawInput_)
        return;
    watchesPointer_ = true;
    selectRawInput();
}

X11InputConnection::~X11InputConnection() {
    notifier_.reset();
    XCloseDisplay(display_);
}

Subscription X11InputConnection::subscribeRaw(std::function<void(const X11RawInput&)> listener) {
    return addListener(rawListeners_, nextListenerId_, std::move(listener), alive_);
}

Subscription X11InputConnection::subscribeCore(std::function<void(XEvent&)> listener) {
    return addListener(coreListeners_, nextListenerId_, std::move(listener), alive_);
}

void X11InputConnection::dispatchPending() {
    if (dispatching_)
        return;
    dispatching_ = true;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        dispatch(event);
    }
    dispatching_ = false;
}

void X11InputConnection::dispatchPendingLater() {
    if (XQLength(display_) == 0)
        return;
    std::weak_ptr<bool> alive = alive_;
    QMetaObject::invokeMethod(
        notifier_.get(),
        [this, alive] {
            if (!alive.expired())
                dispatchPending();
        },
        Qt::QueuedConnection);
}

void X11InputConnection::dispatch(XEvent& event) {
    auto& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != xinputOpcode_) {
        notify(coreListeners_, event);
        return;
    }
    if (!XGetEventData(display_, &cookie))
        return;
    if (cookie.evtype == XI_HierarchyChanged) {
        refreshOwnDevices();
    } else if (cookie.evtype == XI_KeyPress || cookie.evtype == XI_KeyRelease) {
        // A key of a device this connection grabbed: the same facts as a raw key's.
        const auto* key = static_cast<const XIDeviceEvent*>(cookie.data);
        X11RawInput input;
        input.kind = cookie.evtype == XI_KeyPress ? X11RawInput::Kind::keyPress
                                                  : X11RawInput::Kind::keyRelease;
        input.detail = key->detail;
        input.sourceDevice = key->sourceid;
        input.time = key->time;
        input.isRepeat = (key->flags & XIKeyRepeat) != 0;
        input.fromOwnDevice = ownDevices_.contains(key->sourceid);
        notify(rawListeners_, input);
    } else {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        X11RawInput input;
        switch (cookie.evtype) {
            case XI_RawKeyPress:
                input.kind = X11RawInput::Kind::keyPress;
                break;
            case XI_RawKeyRelease:
                input.kind = X11RawInput::Kind::keyRelease;
                break;
            case XI_RawButtonPress:
                input.kind = X11RawInput::Kind::buttonPress;
                break;
            case XI_RawButtonRelease:
                input.kind = X11RawInput::Kind::buttonRelease;
                break;
            default:
                input.kind = X11RawInput::Kind::motion;
                break;
        }
        input.detail = raw->detail;
        input.sourceDevice = raw->sourceid;
        input.time = raw->time;
        input.isRepeat = (raw->flags & XIKeyRepeat) != 0;
        input.fromOwnDevice = ownDevices_.contains(raw->sourceid);
        notify(rawListeners_, input);
    }
    XFreeEventData(display_, &cookie);
}

// The program posts its synthetic input through XTest on its default (client pointer) master
// pair (the first master pair unless a client pointer was set), whose XTest slaves the server marks
// with the "XTEST Device" property. XTest devices of other masters belong to other programs.
void X11InputConnection::refreshOwnDevices() {
    ownDevices_.clear();
    int clientPointer = 0;
    XIGetClientPointer(display_, None, &clientPointer);
    const Atom xtestProperty = XInternAtom(display_, "XTEST Device", True);
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    // A connection that never named its client pointer gets the first master pointer from the
    // server as soon as it needs one, and so does the program's posting connection.
    for (int i = 0; i < count && clientPointer == 0; ++i) {
        if (devices[i].use == XIMasterPointer)
            clientPointer = devices[i].deviceid;
    }
    int pairedKeyboard = -1;
    for (int i = 0; i < count; ++i) {
        if (devices[i].deviceid == clientPointer)
            pairedKeyboard = devices[i].attachment;
    }
    for (int i = 0; i < count && xtestProperty != None; ++i) {
        const auto& device = devices[i];
        const bool slave = device.use == XISlaveKeyboard || device.use == XISlavePointer;
        if (!slave || (device.attachment != clientPointer && device.attachment != pairedKeyboard))
            continue;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XIGetProperty(display_, device.deviceid, xtestProperty, 0, 1, False, AnyPropertyType,
                          &type, &format, &items, &after, &data) == Success &&
            items > 0 && format == 8 && data[0] != 0) {
            ownDevices_.insert(device.deviceid);
        }
        if (data)
            XFree(data);
    }
    XIFreeDeviceInfo(devices);
}

}  // namespace korvane::platform
