#include "platform/linux/input/event_monitors_x11.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <cmath>
#include <set>

// Xlib after Qt: its macros (None, Bool, KeyPress) would rewrite Qt's names.
#include <X11/Xlib.h>

#include "platform/input/event_monitor_registry.h"
#include "platform/input/key_codes.h"
#include "platform/linux/input/x11_key_mapping.h"
#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/windows/window_part_of_parent.h"

// Only Qt's event type of that name is used here.
#undef KeyPress

namespace korvane::platform {
namespace {

// Buttons 4 to 7 are the scroll wheels, which are no clicks.
bool isScrollButton(int button) {
    return button >= 4 && button <= 7;
}

MonitoredEventType buttonEventType(int button, bool down) {
    if (button == Button1)
        return down ? MonitoredEventType::leftMouseDown : MonitoredEventType::leftMouseUp;
    if (button == Button3)
        return down ? MonitoredEventType::rightMouseDown : MonitoredEventType::rightMouseUp;
    return down ? MonitoredEventType::otherMouseDown : MonitoredEventType::otherMouseUp;
}

std::optional<MonitoredEventType> qtButtonEventType(Qt::MouseButton button, bool down) {
    if (button == Qt::LeftButton)
        return down ? MonitoredEventType::leftMouseDown : MonitoredEventType::leftMouseUp;
    if (button == Qt::RightButton)
        return down ? MonitoredEventType::rightMouseDown : MonitoredEventType::rightMouseUp;
    if (button == Qt::NoButton)
        return std::nullopt;
    return down ? MonitoredEventType::otherMouseDown : MonitoredEventType::otherMouseUp;
}

unsigned buttonsOf(unsigned xMask) {
    unsigned buttons = 0;
    if (xMask & Button1Mask)
        buttons |= mouse_button::left;
    if (xMask & Button3Mask)
        buttons |= mouse_button::right;
    if (xMask & Button2Mask)
        buttons |= mouse_button::other;
    return buttons;
}

// The pointer as the X server sees it now.
struct PointerState {
    ScreenPoint location;
    unsigned buttons = 0;
    // The pointer is over one of this program's windows.
    bool overOwnWindow = false;
};

}  // namespace

class EventMonitorsX11::State final : public QObject {
public:
    explicit State(X11InputConnection* rawInput) : rawInput_(rawInput) {}
    ~State() override {
        if (filterInstalled_ && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    std::optional<Subscription> addGlobal(MonitoredEventMask mask, GlobalHandler handler) {
        if (!rawInput_)
            return std::nullopt;
        if (mask & (maskOf(MonitoredEventType::mouseMoved) | kMouseUpEvents))
            rawInput_->watchPointer();
        if (!rawSubscription_.active()) {
            rawSubscription_ =
                rawInput_->subscribeRaw([this](const X11RawInput& input) { handleRaw(input); });
        }
        return monitors_.addGlobal(mask, std::move(handler));
    }

    std::optional<Subscription> addLocal(MonitoredEventMask mask, LocalHandler handler) {
        if (!QGuiApplication::instance())
            return std::nullopt;
        if (!filterInstalled_) {
            QGuiApplication::instance()->installEventFilter(this);
            filterInstalled_ = true;
        }
        return monitors_.addLocal(mask, std::move(handler));
    }

    unsigned pressedMouseButtons() { return rawInput_ ? readPointer(false).buttons : 0; }

    int motionDeliveries = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each input event reaches the window first, then its items or widgets: only the
        // window's copy counts.
        if (!watched->isWindowType())
            return false;
        std::optional<MonitoredEvent> seen = ownWindowEvent(static_cast<QWindow*>(watched), event);
        // Swallowed by a local monitor: the window never gets it.
        return seen && !monitors_.deliverLocal(*seen);
    }

private:
    // Ctrl is Command, Super is Control, Alt is Option; Caps Lock is the X lock bit.
    static std::uint64_t modifierFlagsOf(const QKeyEvent& key) {
        const Qt::KeyboardModifiers held = key.modifiers();
        std::uint64_t flags = 0;
        if (held & Qt::ShiftModifier)
            flags |= modifier_flag::shift;
        if (held & Qt::ControlModifier)
            flags |= modifier_flag::command;
        if (held & Qt::MetaModifier)
            flags |= modifier_flag::control;
        if (held & Qt::AltModifier)
            flags |= modifier_flag::option;
        if (key.nativeModifiers() & LockMask)
            flags |= modifier_flag::capsLock;
        return flags;
    }

    // The key as the key tap reads it: by the X keycode and the symbol on its first level, never
    // by the symbol the modifiers and locks made of it, so that Shift+Ctrl+1 is recorded as the 1
    // key (not "!"), Ctrl+A with Caps Lock on as A, and Alt+Print as Print (not Sys Req).
    static void readKey(const QKeyEvent& key, MonitoredEvent& seen) {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        const int keycode = static_cast<int>(key.nativeScanCode());
        if (!x11 || !x11->display()) {
            // No keyboard map to read: only the symbol Qt was handed.
            seen.keyCode =
                canonicalKeyCode(key.nativeVirtualKey()).value_or(kX11OnlyKeyCodeBase + keycode);
            return;
        }
        const X11KeyboardMap keys = X11KeyboardMap::read(x11->display());
        seen.keyCode = keys.keyCodeOf(keycode);
        seen.charactersIgnoringModifiers = keys.characterOf(keycode);
        if (seen.keyCode >= kX11OnlyKeyCodeBase)
            seen.keyName = desktopKeyName(keys.keysymOf(keycode));
    }

    static std::optional<MonitoredEvent> ownWindowEvent(QWindow* window, QEvent* event) {
        MonitoredEvent seen;
        switch (event->type()) {
            case QEvent::MouseMove:
                seen.type = MonitoredEventType::mouseMoved;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease: {
                const auto type = qtButtonEventType(static_cast<QMouseEvent*>(event)->button(),
                                                    event->type() != QEvent::MouseButtonRelease);
                if (!type)
                    return std::nullopt;
                seen.type = *type;
                break;
            }
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                seen.type = MonitoredEventType::keyDown;
                readKey(*key, seen);
                seen.modifierFlags = modifierFlagsOf(*key);
                break;
            }
            default:
                return std::nullopt;
        }
        if (seen.type != MonitoredEventType::keyDown) {
            const QPointF point = static_cast<QMouseEvent*>(event)->globalPosition();
            seen.location = {static_cast<int>(std::floor(point.x())),
                             static_cast<int>(std::floor(point.y()))};
        }
        const auto parentOf = [](QWindow* child) {
            return child->transientParent() ? child->transientParent() : child->parent();
        };
        QWindow* parent = parentOf(window);
        if (parent && window->property(kWindowPartOfParentProperty).toBool()) {
            window = parent;
            parent = parentOf(window);
        }
        seen.window = window->winId();
        seen.parentWindow = parent ? parent->winId() : 0;
        return seen;
    }

    void handleRaw(const X11RawInput& input) {
        switch (input.kind) {
            case X11RawInput::Kind::motion:
                if (!motionPending_ && monitors_.wantsGlobal(MonitoredEventType::mouseMoved)) {
                    motionPending_ = true;
                    QMetaObject::invokeMethod(
                        this, [this] { deliverMotion(); }, Qt::QueuedConnection);
                }
                return;
            case X11RawInput::Kind::buttonPress:
            case X11RawInput::Kind::buttonRelease: {
                if (isScrollButton(input.detail))
                    return;
                const auto type =
                    buttonEventType(input.detail, input.kind == X11RawInput::Kind::buttonPress);
                if (!monitors_.wantsGlobal(type))
                    return;
                const PointerState pointer = readPointer(true);
                if (!pointer.overOwnWindow)
                    monitors_.deliverGlobal({type, pointer.location});
                return;
            }
            case X11RawInput::Kind::keyPress: {
                // Keys typed into the program's own windows reach the local monitors.
                if (!monitors_.wantsGlobal(MonitoredEventType::keyDown) ||
                    QGuiApplication::focusWindow())
                    return;
                MonitoredEvent seen{
                    MonitoredEventType::keyDown, readPointer(false).location,
                    X11KeyboardMap::read(rawInput_->display()).keyCodeOf(input.detail)};
                monitors_.deliverGlobal(seen);
                return;
            }
            case X11RawInput::Kind::keyRelease:
                return;
        }
    }

    void deliverMotion() {
        motionPending_ = false;
        ++motionDeliveries;
        const PointerState pointer = readPointer(true);
        if (!pointer.overOwnWindow)
            monitors_.deliverGlobal({MonitoredEventType::mouseMoved, pointer.location});
    }

    // Where the pointer is and which buttons are down; with `findWindow`, also whether the window
    // under it (followed down from the root through every window that holds it, so a window
    // manager's frame around one of ours counts) is one of the program's.
    PointerState readPointer(bool findWindow) {
        PointerState state;
        Display* display = rawInput_->display();
        IgnoredXErrors ignored;
        std::set<Window> own;
        if (findWindow) {
            for (QWindow* window : QGuiApplication::allWindows()) {
                if (window->isVisible() && window->handle())
                    own.insert(static_cast<Window>(window->winId()));
            }
        }
        Window current = rawInput_->rootWindow();
        // A window tree deeper than this is not a real one.
        for (int depth = 0; depth < 16 && current != 0; ++depth) {
            Window root = 0, child = 0;
            int rootX = 0, rootY = 0, x = 0, y = 0;
            unsigned mask = 0;
            if (!XQueryPointer(display, current, &root, &child, &rootX, &rootY, &x, &y, &mask))
                break;
            if (depth == 0) {
                state.location = {rootX, rootY};
                state.buttons = buttonsOf(mask);
            }
            if (!findWindow || own.empty() || child == 0)
                break;
            if (own.contains(child)) {
                state.overOwnWindow = true;
                break;
            }
            current = child;
        }
        // The round trips read whatever input the server sent meanwhile into Xlib's queue, where
        // the connection's socket no longer shows it: without this, the last motion of a sweep
        // could wait there until the next input, and the pointer's resting place go unheard.
        rawInput_->dispatchPendingLater();
        return state;
    }

    X11InputConnection* rawInput_;
    Subscription rawSubscription_;
    bool filterInstalled_ = false;
    bool motionPending_ = false;
    EventMonitorRegistry monitors_;
};

EventMonitorsX11::EventMonitorsX11(X11InputConnection* rawInput)
    : state_(std::make_unique<State>(rawInput)) {}

EventMonitorsX11::~EventMonitorsX11() = default;

std::optional<Subscription> EventMonitorsX11::addGlobalMonitor(MonitoredEventMask mask,
                                                               GlobalHandler handler) {
    if (!handler)
        return std::nullopt;
    return state_->addGlobal(mask, std::move(handler));
}

std::optional<Subscription> EventMonitorsX11::addLocalMonitor(MonitoredEventMask mask,
                                                              LocalHandler handler) {
    if (!handler)
        return std::nullopt;
    return state_->addLocal(mask, std::move(handler));
}

unsigned EventMonitorsX11::pressedMouseButtons() {
    return state_->pressedMouseButtons();
}

int EventMonitorsX11::motionDeliveriesForTest() const {
    return state_->motionDeliveries;
}

}  // namespace korvane::platform
