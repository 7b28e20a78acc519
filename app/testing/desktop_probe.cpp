#include "app/testing/desktop_probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <atspi/atspi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace korvane::app::testing {

namespace {

// A connection whose requests may name windows that go away meanwhile (a menu closing while the
// tree is walked). Xlib's own handler ends the process on such an error; the probe's requests
// report failure instead, which the walks treat as a window that is not there.
Display* openDisplay(const std::string& display) {
    XSetErrorHandler(+[](Display*, XErrorEvent*) { return 0; });
    return XOpenDisplay(display.c_str());
}

}  // namespace

void connectToTheAccessibilityBus() {
    static const std::string connectedTo = [] {
        atspi_init();
        const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        return std::string(session ? session : "");
    }();
    static bool told = false;
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!told && connectedTo != (session ? session : "")) {
        told = true;
        std::fputs(
            "The accessibility client stays on the first desktop this process made, so the "
            "objects of this one cannot be read: run each journey in a process of its own, "
            "as scripts/run-tests does.\n",
            stderr);
    }
}

std::vector<std::string> shownWindowTitles(const std::string& display) {
    std::vector<std::string> titles;
    Display* connection = openDisplay(display);
    if (!connection)
        return titles;
    const Atom netWmName = XInternAtom(connection, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(connection, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long length = 0, after = 0;
        unsigned char* name = nullptr;
        if (XGetWindowProperty(connection, children[i], netWmName, 0, 1024, False, utf8, &type,
                               &format, &length, &after, &name) == Success &&
            name) {
            titles.emplace_back(reinterpret_cast<const char*>(name), length);
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    XCloseDisplay(connection);
    return titles;
}

std::optional<ScreenPoint> accessibleCentre(const std::string& application,
                                            const std::string& name) {
    connectToTheAccessibilityBus();
    AtspiAccessible* desktop = atspi_get_desktop(0);
    // Nothing here runs GLib's loop, so the cache never hears of windows opened since the last
    // call (a menu that just popped up): the tree is read afresh.
    atspi_accessible_clear_cache(desktop);
    std::optional<ScreenPoint> centre;
    std::vector<AtspiAccessible*> pending;
    for (int i = 0; i < atspi_accessible_get_child_count(desktop, nullptr); ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app)
            continue;
        gchar* appName = atspi_accessible_get_name(app, nullptr);
        if (appName && appName == application)
            pending.push_back(app);
        else
            g_object_unref(app);
        g_free(appName);
    }
    while (!pending.empty()) {
        AtspiAccessible* object = pending.back();
        pending.pop_back();
        gchar* objectName = atspi_accessible_get_name(object, nullptr);
        if (!centre && objectName && objectName == name) {
            if (AtspiComponent* component = atspi_accessible_get_component_iface(object)) {
                if (AtspiRect* box =
                        atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
                    centre = ScreenPoint{box->x + box->width / 2, box->y + box->height / 2};
                    g_free(box);
                }
                g_object_unref(component);
            }
        }
        g_free(objectName);
        for (int i = 0; !centre && i < atspi_accessible_get_child_count(object, nullptr); ++i) {
            if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr))
                pending.push_back(child);
        }
        g_object_unref(object);
    }
    for (AtspiAccessible* left : pending)
        g_object_unref(left);
    g_object_unref(desktop);
    return centre;
}

namespace {

std::string taken(gchar* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

// The application named `application` on the desktop, with a reference the caller drops.
AtspiAccessible* applicationNamed(const std::string& application) {
    connectToTheAccessibilityBus();
    AtspiAccessible* desktop = atspi_get_desktop(0);
    AtspiAccessible* found = nullptr;
    for (int i = 0; !found && i < atspi_accessible_get_child_count(desktop, nullptr); ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app)
            continue;
        if (taken(atspi_accessible_get_name(app, nullptr)) == application)
            found = app;
        else
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

// Calls `visit(object, window)` for every object below `root`, depth first, until it returns
// true.
template <class Visit>
void walk(AtspiAccessible* root, Visit visit) {
    struct Pending {
        AtspiAccessible* object;
        std::string window;
    };
    std::vector<Pending> pending;
    for (int i = atspi_accessible_get_child_count(root, nullptr) - 1; i >= 0; --i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, nullptr))
            pending.push_back({child, ""});
    }
    bool done = false;
    while (!pending.empty()) {
        Pending next = pending.back();
        pending.pop_back();
        if (!done) {
            std::string window = next.window;
            if (atspi_accessible_get_role(next.object, nullptr) == ATSPI_ROLE_FRAME)
                window = taken(atspi_accessible_get_name(next.object, nullptr));
            done = visit(next.object, window);
            for (int i = atspi_accessible_get_child_count(next.object, nullptr) - 1;
                 !done && i >= 0; --i) {
                if (AtspiAccessible* child =
                        atspi_accessible_get_child_at_index(next.object, i, nullptr))
                    pending.push_back({child, window});
            }
        }
        g_object_unref(next.object);
    }
}

// The names of the states in `states` ("enabled", "checked"), as AT-SPI spells them.
std::set<std::string> stateNames(AtspiStateSet* states) {
    std::set<std::string> names;
    auto* type = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
    GArray* held = atspi_state_set_get_states(states);
    for (guint i = 0; held && i < held->len; ++i) {
        if (const GEnumValue* value = g_enum_get_value(type, g_array_index(held, gint, i)))
            names.insert(value->value_nick);
    }
    if (held)
        g_array_free(held, TRUE);
    g_type_class_unref(type);
    return names;
}

// `object`, in the frame named `window`, as accessibleObjects() reads it.
AccessibleObject readObject(AtspiAccessible* object, const std::string& window) {
    AccessibleObject read;
    read.role = taken(atspi_accessible_get_role_name(object, nullptr));
    read.name = taken(atspi_accessible_get_name(object, nullptr));
    read.description = taken(atspi_accessible_get_description(object, nullptr));
    read.window = window;
    if (AtspiAction* action = atspi_accessible_get_action_iface(object)) {
        for (int i = 0; i < atspi_action_get_n_actions(action, nullptr); ++i)
            read.actions.push_back(taken(atspi_action_get_action_name(action, i, nullptr)));
        g_object_unref(action);
    }
    if (AtspiStateSet* states = atspi_accessible_get_state_set(object)) {
        read.showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
        read.states = stateNames(states);
        g_object_unref(states);
    }
    if (AtspiComponent* component = atspi_accessible_get_component_iface(object)) {
        if (AtspiRect* extents =
                atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
            read.x = extents->x;
            read.y = extents->y;
            read.width = extents->width;
            read.height = extents->height;
            g_free(extents);
        }
        g_object_unref(component);
    }
    return read;
}

// Each "name:value" of `attributes`, which it frees.
void takeAttributes(GHashTable* attributes, std::vector<std::string>& into) {
    if (!attributes)
        return;
    GHashTableIter entries;
    gpointer key = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&entries, attributes);
    while (g_hash_table_iter_next(&entries, &key, &value))
        into.push_back(std::string(static_cast<const char*>(key)) + ":" +
                       static_cast<const char*>(value));
    g_hash_table_unref(attributes);
}

}  // namespace

std::vector<AccessibleObject> accessibleObjects(const std::string& application) {
    std::vector<AccessibleObject> objects;
    AtspiAccessible* app = applicationNamed(application);
    if (!app)
        return objects;
    walk(app, [&](AtspiAccessible* object, const std::string& window) {
        objects.push_back(readObject(object, window));
        return false;
    });
    g_object_unref(app);
    return objects;
}

std::vector<AccessibleWords> accessibleWords(const std::string& application) {
    std::vector<AccessibleWords> objects;
    AtspiAccessible* app = applicationNamed(application);
    if (!app)
        return objects;
    walk(app, [&](AtspiAccessible* object, const std::string& window) {
        AccessibleWords read{.object = readObject(object, window)};
        takeAttributes(atspi_accessible_get_attributes(object, nullptr), read.more);
        if (AtspiText* text = atspi_accessible_get_text_iface(object)) {
            read.text = taken(atspi_text_get_text(text, 0, -1, nullptr));
            if (AtspiTextRange* line = atspi_text_get_text_at_offset(
                    text, 0, ATSPI_TEXT_BOUNDARY_LINE_START, nullptr)) {
                read.more.push_back(line->content ? line->content : "");
                g_boxed_free(ATSPI_TYPE_TEXT_RANGE, line);
            }
            gint start = 0;
            gint end = 0;
            takeAttributes(atspi_text_get_text_attributes(text, 0, &start, &end, nullptr),
                           read.more);
            g_object_unref(text);
        }
        if (AtspiValue* value = atspi_accessible_get_value_iface(object)) {
            read.more.push_back(taken(atspi_value_get_text(value, nullptr)));
            g_object_unref(value);
        }
        objects.push_back(std::move(read));
        return false;
    });
    g_object_unref(app);
    return objects;
}

bool runAccessibleAction(const std::string& application, const std::string& role,
                         const std::string& name, const std::string& action) {
    AtspiAccessible* app = applicationNamed(application);
    if (!app)
        return false;
    bool ran = false;
    walk(app, [&](AtspiAccessible* object, const std::string&) {
        if (taken(atspi_accessible_get_role_name(object, nullptr)) != role ||
            taken(atspi_accessible_get_name(object, nullptr)) != name)
            return false;
        if (AtspiAction* actions = atspi_accessible_get_action_iface(object)) {
            for (int i = 0; !ran && i < atspi_action_get_n_actions(actions, nullptr); ++i) {
                if (taken(atspi_action_get_action_name(actions, i, nullptr)) == action)
                    ran = atspi_action_do_action(actions, i, nullptr);
            }
            g_object_unref(actions);
        }
        return true;
    });
    g_object_unref(app);
    return ran;
}

void clickAt(const std::string& display, ScreenPoint point, int button) {
    Display* connection = openDisplay(display);
    if (!connection)
        return;
    XTestFakeMotionEvent(connection, -1, point.x, point.y, CurrentTime);
    XTestFakeButtonEvent(connection, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(connection, static_cast<unsigned>(button), False, CurrentTime);
    XSync(connection, False);
    XCloseDisplay(connection);
}

void tapKey(const std::string& display, const std::string& keysym) {
    tapChord(display, {keysym});
}

void tapChord(const std::string& display, const std::vector<std::string>& keysyms) {
    Display* connection = openDisplay(display);
    if (!connection)
        return;
    std::vector<KeyCode> codes;
    for (const std::string& keysym : keysyms)
        codes.push_back(XKeysymToKeycode(connection, XStringToKeysym(keysym.c_str())));
    for (const KeyCode code : codes)
        XTestFakeKeyEvent(connection, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(connection, *code, False, CurrentTime);
    XSync(connection, False);
    XCloseDisplay(connection);
}

namespace {

// The windows right under `window`.
std::vector<Window> childrenOf(Display* connection, Window window) {
    std::vector<Window> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(connection, window, &root, &parent, &children, &count)) {
        found.assign(children, children + count);
        if (children)
            XFree(children);
    }
    return found;
}

bool windowNamed(Display* connection, Window window, const std::string& name) {
    char* windowName = nullptr;
    const bool same =
        XFetchName(connection, window, &windowName) && windowName && name == windowName;
    if (windowName)
        XFree(windowName);
    return same;
}

// The centre of the first shown window, depth first from the root, that `picks`; it is told each
// window with whether a window above it was one that `holds`.
std::optional<ScreenPoint> shownWindowCentre(
    const std::string& display, const std::function<bool(Display*, Window, bool inside)>& picks,
    const std::function<bool(Display*, Window)>& holds) {
    Display* connection = openDisplay(display);
    if (!connection)
        return std::nullopt;
    std::optional<ScreenPoint> centre;
    std::vector<std::pair<Window, bool>> pending{{DefaultRootWindow(connection), false}};
    while (!centre && !pending.empty()) {
        const auto [window, inside] = pending.back();
        pending.pop_back();
        XWindowAttributes attributes;
        if (picks(connection, window, inside) &&
            XGetWindowAttributes(connection, window, &attributes) &&
            attributes.map_state == IsViewable) {
            Window child = 0;
            int x = 0, y = 0;
            XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &x, &y,
                                  &child);
            centre = ScreenPoint{x + attributes.width / 2, y + attributes.height / 2};
        }
        const bool childrenInside = inside || holds(connection, window);
        for (const Window child : childrenOf(connection, window))
            pending.emplace_back(child, childrenInside);
    }
    XCloseDisplay(connection);
    return centre;
}

}  // namespace

std::optional<ScreenPoint> windowCentre(const std::string& display, const std::string& name) {
    return shownWindowCentre(
        display,
        [&](Display* connection, Window window, bool) {
            return windowNamed(connection, window, name);
        },
        [](Display*, Window) { return false; });
}

std::optional<ScreenPoint> embeddedWindowCentre(const std::string& display,
                                                const std::string& container,
                                                const std::string& windowClass) {
    const auto ofClass = [&](Display* connection, Window window) {
        XClassHint hint{};
        if (!XGetClassHint(connection, window, &hint))
            return false;
        const bool same = (hint.res_name && windowClass == hint.res_name) ||
                          (hint.res_class && windowClass == hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
        return same;
    };
    return shownWindowCentre(
        display,
        [&](Display* connection, Window window, bool inside) {
            return inside && ofClass(connection, window);
        },
        [&](Display* connection, Window window) {
            return windowNamed(connection, window, container);
        });
}

struct StateListener::Registration {
    std::string event;
    AtspiEventListener* listener = nullptr;
};

StateListener::StateListener(const std::string& state)
    : registration_(std::make_unique<Registration>()) {
    connectToTheAccessibilityBus();
    registration_->event = "object:state-changed:" + state;
    // The listener is handed a copy of each event, which it frees. detail1 is 1 as the state
    // turns on and 0 as it turns off.
    const auto onEvent = +[](AtspiEvent* event, void* data) {
        if (event->detail1 == 1 && event->source) {
            AccessibleObject read;
            read.role = taken(atspi_accessible_get_role_name(event->source, nullptr));
            read.name = taken(atspi_accessible_get_name(event->source, nullptr));
            static_cast<std::vector<AccessibleObject>*>(data)->push_back(std::move(read));
        }
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    };
    registration_->listener = atspi_event_listener_new(onEvent, &heard_, nullptr);
    atspi_event_listener_register(registration_->listener, registration_->event.c_str(), nullptr);
}

StateListener::~StateListener() {
    atspi_event_listener_deregister(registration_->listener, registration_->event.c_str(), nullptr);
    g_object_unref(registration_->listener);
}

namespace {

// Runs GLib's loop, which hands the listener its events, until `heard` holds or `listen` ends.
template <class Heard>
bool listenUntil(Heard heard, std::chrono::milliseconds listen) {
    const auto deadline = std::chrono::steady_clock::now() + listen;
    while (!heard() && std::chrono::steady_clock::now() < deadline) {
        if (!g_main_context_iteration(nullptr, FALSE))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return heard();
}

}  // namespace

bool StateListener::waitFor(const std::string& role, const std::string& name,
                            std::chrono::milliseconds listen) {
    return listenUntil(
        [&] {
            return std::any_of(heard_.begin(), heard_.end(), [&](const AccessibleObject& object) {
                return (role.empty() || object.role == role) && object.name == name;
            });
        },
        listen);
}

bool StateListener::waitForAny(std::chrono::milliseconds listen) {
    return waitForCount(1, listen);
}

bool StateListener::waitForCount(std::size_t count, std::chrono::milliseconds listen) {
    return listenUntil([&] { return heard_.size() >= count; }, listen);
}

bool StateListener::waitUntil(const std::function<bool()>& heard,
                              std::chrono::milliseconds listen) {
    return listenUntil(heard, listen);
}

}  // namespace korvane::app::testing
