#pragma once

// What a screen reader reads of the journey's applications over the accessibility bus: whether an
// application shows a text anywhere (the names of its objects, the texts of its labels), and the
// text of an application's editable text (mousepad's document). Looks applications up by name,
// without regard to case ("Korvane", "mousepad"). Calls are answered by the application, so a
// hung one makes them wait: each is bounded by a few seconds. Main thread; the process's
// accessibility bus (platform/testing/accessibility_bus.h) must be up before the first call.
// Test code only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/journeys/testing/desktop_view.h"

namespace korvane::journeys {

// Whether an object of `application` has a name or text holding `text`.
bool accessibleShows(const std::string& application, const std::string& text);

// The descriptions (the values a screen reader reads after the names) of the objects of
// `application` that are showing and named exactly `name`, in the order it walks them.
std::vector<std::string> accessibleDescriptions(const std::string& application,
                                                const std::string& name);

// Where on the screen the first object of `application` that is showing and named exactly `name`
// lies; none when no such object shows.
std::optional<ScreenRect> accessibleFrame(const std::string& application, const std::string& name);

// Whether the first object of `application` that is showing and named exactly `name` takes input
// (AT-SPI's enabled and sensitive states), as a screen reader tells a dimmed control; none when no
// such object shows.
std::optional<bool> accessibleEnabled(const std::string& application, const std::string& name);

// An object as a screen reader finds it: its name and where it shows on the screen.
struct ShownObject {
    std::string name;
    ScreenRect frame;
};
// Every object of `application` that is showing and whose name begins with one of `prefixes`, in
// the order a screen reader walks them.
std::vector<ShownObject> accessibleObjectsNamed(const std::string& application,
                                                const std::vector<std::string>& prefixes);

// What a screen reader offers inside a control: the names of the showing push buttons below each
// showing object of `application` named exactly `control` (a control's named actions, and the
// other buttons it holds), in the order it walks them; empty when none shows.
std::vector<std::string> accessibleActionsOf(const std::string& application,
                                             const std::string& control);

// Whether one showing object of `application` named exactly `control` holds a showing push button
// named each of `actions`.
bool accessibleOffers(const std::string& application, const std::string& control,
                      const std::vector<std::string>& actions);

// Where the first showing object of `application` named exactly `control` that holds a showing
// push button named `action` lies on the screen; none while none shows.
std::optional<ScreenRect> accessibleFrameOffering(const std::string& application,
                                                  const std::string& control,
                                                  const std::string& action);

// Presses, as a screen reader's command does, the first showing object of `application` named
// exactly `name` that can be pressed: runs its "Press" over the bus, the pointer left where it
// is. False when there is none.
bool pressAccessible(const std::string& application, const std::string& name);

// Presses, as a screen reader's command does, the push button named exactly `action` below a
// showing object of `application` named exactly `control` (the first such control that holds
// one): runs its "Press" over the bus, the pointer left where it is. False when there is none.
bool pressAccessibleAction(const std::string& application, const std::string& control,
                           const std::string& action);

// How many objects of `application` a screen reader finds walking it, shown or not: what each
// walk of its tree costs.
std::size_t accessibleObjectCount(const std::string& application);

// The tooltips of `application` that show now, by their words and where they stand.
std::vector<ShownObject> accessibleToolTips(const std::string& application);

// An object of an application as a screen reader reads it: its role's AT-SPI name ("push
// button", "page tab"), its name, whether it shows, where (none for an object of no size) and in
// which window, and whether it reads as selected or checked.
struct BusObject {
    std::string role;
    std::string name;
    bool showing = false;
    std::optional<ScreenRect> frame;
    std::string window;
    std::optional<ScreenRect> windowFrame;
    bool selected = false;
    bool checked = false;
    // Whether it can be checked (a toggle), and whether it opens and closes what it heads and is
    // open now.
    bool checkable = false;
    bool expandable = false;
    bool expanded = false;
};
// The innermost object of `application` in AT-SPI's focused state (a focus scope that holds the
// focus reads as focused too); none while no object of it has the focus.
std::optional<BusObject> accessibleFocus(const std::string& application);

// Every object of `application` in AT-SPI's focused state, outermost first: the control with the
// keyboard and the focus scopes that hold it.
std::vector<BusObject> accessibleFocusChain(const std::string& application);

// The first object of `application` that is showing and named exactly `name`; none while none is.
std::optional<BusObject> accessibleObject(const std::string& application, const std::string& name);

// The text that the first object of `application` showing and named exactly `name` holds (its
// Text interface, as a screen reader reads an entry); none when no such object shows or it holds
// no text interface.
std::optional<std::string> accessibleTextOf(const std::string& application,
                                            const std::string& name);

// The first editable text of an application (of a Qt Quick program, the one with the keyboard),
// found once and then read as often as needed (each read is one call, so a journey can watch it
// change).
class EditableText {
public:
    explicit EditableText(std::string application);
    ~EditableText();
    EditableText(const EditableText&) = delete;
    EditableText& operator=(const EditableText&) = delete;

    // The whole text; none while the application shows no editable text.
    std::optional<std::string> read();

private:
    struct Object;
    std::string application_;
    std::unique_ptr<Object> object_;
};

}  // namespace korvane::journeys
