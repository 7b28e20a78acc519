#pragma once

// What a user sees of a program on a test's own desktop, read the way assistive tools and window
// managers read it: the top-level windows an X server shows, the screen position of an object
// through the accessibility bus, and a click through XTest. Apart from the tests that use it so
// that Xlib's and GLib's macros never meet Qt's headers. Test code only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane::app::testing {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Connects this process's accessibility client (libatspi) to the accessibility bus, once. libatspi
// finds the bus through the first session bus and X display the process has, and keeps that
// connection (and the objects it made) for the life of the process: a second desktop made in the
// same process (two journeys run in one process) cannot be read, and every object is missing from
// it. When the session bus has changed since the connection was made, it says so on the standard
// error, once, so that the failures that follow name their cause. Every read of the tree calls it.
void connectToTheAccessibilityBus();

// The titles (_NET_WM_NAME) of the top-level windows the X server `display` shows now.
std::vector<std::string> shownWindowTitles(const std::string& display);

// The centre, in screen coordinates, of the first object named `name` in the accessibility tree
// of the application named `application`; none while there is no such object.
std::optional<ScreenPoint> accessibleCentre(const std::string& application,
                                            const std::string& name);

// A click of `button` (1 left, 3 right) at `point` on the X server `display`.
void clickAt(const std::string& display, ScreenPoint point, int button = 1);

// A tap of the key named `keysym` ("Down", "Return") on the X server `display`, through XTest.
void tapKey(const std::string& display, const std::string& keysym);
// The keys named in `keysyms` pressed in order and released the other way round, through XTest:
// {"Shift_L", "Tab"} is Shift+Tab.
void tapChord(const std::string& display, const std::vector<std::string>& keysyms);

// The centre of the first window (top-level or not) whose name (WM_NAME) is `name` on the X
// server `display`; none while there is none.
std::optional<ScreenPoint> windowCentre(const std::string& display, const std::string& name);

// The centre of the first window of the application whose class (WM_CLASS) is `windowClass` that
// shows inside the window named `container` (a tray's panel, once it has embedded the
// application's icon) on the X server `display`; none while none shows there.
std::optional<ScreenPoint> embeddedWindowCentre(const std::string& display,
                                                const std::string& container,
                                                const std::string& windowClass);

// An object of an application's accessibility tree as a screen reader reads it.
struct AccessibleObject {
    // The AT-SPI role's name: "push button", "check box", "text", "frame", ...
    std::string role;
    std::string name;
    std::string description;
    // The name of the frame (window) it is in.
    std::string window;
    // The names of the actions it offers ("Press", "SetFocus").
    std::vector<std::string> actions;
    bool showing = false;
    // Its states by their AT-SPI names ("enabled", "focused", "checked", "selected", ...).
    std::set<std::string> states;
    // Where it shows on the screen and its size there, in pixels; 0 for an object that has none.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every object in the accessibility tree of the application named `application`, depth first;
// empty while there is no such application.
std::vector<AccessibleObject> accessibleObjects(const std::string& application);

// An object of an application's accessibility tree with every word any program on the bus can
// read of it.
struct AccessibleWords {
    AccessibleObject object;
    // The whole text of its Text interface; none for an object without one.
    std::optional<std::string> text;
    // Its other words: its attributes ("name:value"), the line of its text at the start (as a
    // screen reader reads a line), the attributes of that text, its Value interface's text.
    std::vector<std::string> more;
};

// Every object in the accessibility tree of the application named `application` with its words,
// depth first; empty while there is no such application.
std::vector<AccessibleWords> accessibleWords(const std::string& application);

// Hears, from its making to its end, the objects whose state named `state` turns on, in order, as
// a screen reader hears them through the accessibility bus's state events: "focused" for the
// objects that take the keyboard focus, "showing" for what comes into view (a menu as it opens);
// menus included, which are no part of an application's tree. An application sends these events
// only while it knows of a listener: it asks the registry for the listeners as its accessibility
// bridge connects, and hears of the ones registered later a moment after they register. A listener
// made before the application starts therefore hears it from its first event; one made while it
// runs may miss what a key pressed just after does.
class StateListener {
public:
    explicit StateListener(const std::string& state);
    ~StateListener();
    StateListener(const StateListener&) = delete;
    StateListener& operator=(const StateListener&) = delete;

    // Takes in the events that arrived, for `listen` or until an object with `role` (any role
    // when empty) and `name` has been heard since the last clear(); true when it has.
    bool waitFor(const std::string& role, const std::string& name,
                 std::chrono::milliseconds listen);
    // The same for any object at all, and for `count` objects heard since the last clear().
    bool waitForAny(std::chrono::milliseconds listen);
    bool waitForCount(std::size_t count, std::chrono::milliseconds listen);
    // The same until `heard` holds.
    bool waitUntil(const std::function<bool()>& heard, std::chrono::milliseconds listen);
    const std::vector<AccessibleObject>& heard() const { return heard_; }
    void clear() { heard_.clear(); }

private:
    struct Registration;
    std::vector<AccessibleObject> heard_;
    std::unique_ptr<Registration> registration_;
};

// The objects that take the keyboard focus, as a screen reader hears them move.
class FocusListener : public StateListener {
public:
    FocusListener() : StateListener("focused") {}
};

// Runs the action named `action` of the first object with `role` and `name` in the application's
// tree, as a screen reader's command does; false when there is no such object or action.
bool runAccessibleAction(const std::string& application, const std::string& role,
                         const std::string& name, const std::string& action);

}  // namespace korvane::app::testing
