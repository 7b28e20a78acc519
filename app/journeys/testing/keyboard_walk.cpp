#include "app/journeys/testing/keyboard_walk.h"

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {

namespace {

constexpr const char* kProgram = "Korvane";

// Whether `frame` lies inside `window`'s frame.
bool inside(const ScreenRect& frame, const ScreenRect& window) {
    return frame.x >= window.x && frame.y >= window.y &&
           frame.x + frame.width <= window.x + window.width &&
           frame.y + frame.height <= window.y + window.height;
}

bool inSight(const std::optional<BusObject>& object) {
    return object && object->showing && object->frame && object->windowFrame &&
           inside(*object->frame, *object->windowFrame);
}

// A toggle as a screen reader tells one: a check box or toggle button, or anything checkable.
bool readsAsToggle(const BusObject& object) {
    return object.checkable || object.role == "check box" || object.role == "toggle button";
}

bool matches(const std::optional<BusObject>& object, const HeardFocus& expected) {
    return inSight(object) && object->role == expected.role &&
           (expected.nameStarts ? object->name.starts_with(expected.name)
                                : object->name == expected.name) &&
           (!expected.selected || object->selected == *expected.selected) &&
           (!expected.checked || object->checked == *expected.checked) &&
           (!expected.toggledOn ||
            (readsAsToggle(*object) && object->checked == *expected.toggledOn)) &&
           (!expected.expanded || (object->expandable && object->expanded == *expected.expanded));
}

bool same(const std::optional<BusObject>& a, const std::optional<BusObject>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->role == b->role && a->name == b->name && a->frame == b->frame));
}

std::string named(std::initializer_list<const char*> keys) {
    std::string typed;
    for (const char* key : keys)
        typed += std::string(typed.empty() ? "" : "+") + key;
    return typed;
}

}  // namespace

std::string described(const std::optional<BusObject>& object) {
    if (!object)
        return "nothing";
    std::string text = object->role + " \"" + object->name + "\"";
    if (!object->showing)
        text += ", hidden";
    if (object->frame)
        text += ", " + std::to_string(object->frame->width) + " x " +
                std::to_string(object->frame->height) + " at " + std::to_string(object->frame->x) +
                "," + std::to_string(object->frame->y);
    else
        text += ", of no size";
    text += " in \"" + object->window + "\"";
    if (object->windowFrame)
        text += " (" + std::to_string(object->windowFrame->width) + " x " +
                std::to_string(object->windowFrame->height) + " at " +
                std::to_string(object->windowFrame->x) + "," +
                std::to_string(object->windowFrame->y) + ")";
    return text;
}

std::optional<BusObject> KeyboardWalk::focus() const {
    return accessibleFocus(kProgram);
}

bool KeyboardWalk::press(std::initializer_list<const char*> keys, const HeardFocus& expected) {
    type(keys);
    journey_.note("typed " + named(keys));
    return heard(expected);
}

void KeyboardWalk::type(std::initializer_list<const char*> keys) {
    journey_.input().chordOnTheDesktopKeyboard(keys);
}

bool KeyboardWalk::pressUntil(std::initializer_list<const char*> keys, const HeardFocus& expected,
                              int most) {
    for (int pressed = 0; pressed < most && !matches(focus(), expected); ++pressed) {
        if (!pressOn(keys))
            return false;
    }
    return heard(expected);
}

std::optional<BusObject> KeyboardWalk::pressOn(std::initializer_list<const char*> keys) {
    const std::string typed = named(keys);
    const std::optional<BusObject> before = focus();
    std::optional<BusObject> last;
    type(keys);
    const bool moved = journey_.waitFor(
        [&] {
            last = focus();
            return inSight(last) && !same(last, before);
        },
        typed + " moves the keyboard on from " + described(before));
    if (!moved) {
        journey_.fail("The keyboard is on " + described(last));
        return std::nullopt;
    }
    journey_.note(typed + ": " + described(last));
    return last;
}

bool KeyboardWalk::heard(const HeardFocus& expected) {
    std::optional<BusObject> last;
    const bool found = journey_.waitFor(
        [&] {
            last = focus();
            return matches(last, expected);
        },
        "the keyboard reaches the " + expected.role + " \"" + expected.name + "\"");
    if (!found)
        journey_.fail("The keyboard is on " + described(last));
    else
        journey_.note("the keyboard is on the " + expected.role + " \"" + expected.name + "\"");
    return found;
}

}  // namespace korvane::journeys
