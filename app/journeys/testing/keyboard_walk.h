#pragma once

// KeyboardWalk: a user who works the program's windows from the keyboard alone, as a screen reader
// hears it. Each step types its keys on the desktop's keyboard, into the window the desktop gave
// the keyboard, and then reads the accessibility bus until the object that has the keyboard focus
// is the one expected, shown inside its window (a control of no size, a hidden one or one
// scrolled out of its window is no place for the keyboard). A step that never hears it fails the
// journey, naming what had the focus instead. Main thread. Test code only.

#include <initializer_list>
#include <optional>
#include <string>

#include "app/journeys/testing/accessible_reader.h"

namespace korvane::journeys {

class Journey;

// What a screen reader says of the control with the keyboard: its role's AT-SPI name ("push
// button", "page tab", "list item") and its name, or how its name begins (a row named by its
// title and its value: "Home, 6 Widgets"), and, where it matters, whether it reads as selected or
// checked; for a toggle, whether it reads as on (a check box, toggle button or other checkable
// control, checked or not); for what opens
// and closes a part of its window, whether it reads as expanded (and so as expandable).
struct HeardFocus {
    std::string role;
    std::string name;
    bool nameStarts = false;
    std::optional<bool> selected = std::nullopt;
    std::optional<bool> checked = std::nullopt;
    std::optional<bool> toggledOn = std::nullopt;
    std::optional<bool> expanded = std::nullopt;
};

class KeyboardWalk {
public:
    explicit KeyboardWalk(Journey& journey) : journey_(journey) {}

    // Presses `keys` in order and lets them go the other way round ({"Tab"}, {"Shift_L",
    // "Tab"}), then waits until the focus is on `expected`; false, with a failure, otherwise.
    bool press(std::initializer_list<const char*> keys, const HeardFocus& expected);
    // Waits until the focus is on `expected`, with no key typed.
    bool heard(const HeardFocus& expected);
    // Presses `keys` until the focus is on `expected`, at most `most` times; after each press the
    // focus must have moved on to another control shown in its window.
    bool pressUntil(std::initializer_list<const char*> keys, const HeardFocus& expected, int most);
    // Presses `keys` and waits until the focus has moved on to another control shown in its
    // window; that control, or none, with a failure, when it did not move.
    std::optional<BusObject> pressOn(std::initializer_list<const char*> keys);
    // The focus as the bus reads it now.
    std::optional<BusObject> focus() const;

private:
    void type(std::initializer_list<const char*> keys);

    Journey& journey_;
};

// `object` as a failure tells it: its role, name, size and place, and its window.
std::string described(const std::optional<BusObject>& object);

}  // namespace korvane::journeys
