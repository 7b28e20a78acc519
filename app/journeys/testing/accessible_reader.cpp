#include "app/journeys/testing/accessible_reader.h"

#include <atspi/atspi.h>
#include <strings.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/testing/desktop_probe.h"

namespace korvane::journeys {

namespace {

void connect() {
    app::testing::connectToTheAccessibilityBus();
    static const bool timed = [] {
        // Milliseconds: a call, and a call to an application that is still starting.
        atspi_set_timeout(3000, 10000);
        return true;
    }();
    (void)timed;
}

std::string nameOf(AtspiAccessible* object) {
    gchar* name = atspi_accessible_get_name(object, nullptr);
    std::string text = name ? name : "";
    g_free(name);
    return text;
}

// Walks the objects of the applications named `application`, depth first, until `visit` returns
// true; that object is returned with a reference the caller drops.
AtspiAccessible* findObject(const std::string& application,
                            const std::function<bool(AtspiAccessible*)>& visit) {
    connect();
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop)
        return nullptr;
    atspi_accessible_clear_cache(desktop);
    std::vector<AtspiAccessible*> pending;
    const int applications = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < applications; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app)
            continue;
        if (strcasecmp(nameOf(app).c_str(), application.c_str()) == 0)
            pending.push_back(app);
        else
            g_object_unref(app);
    }
    AtspiAccessible* found = nullptr;
    // Bounded: a program that keeps adding objects must not keep the walk going.
    for (int visited = 0; !pending.empty() && !found && visited < 5000; ++visited) {
        AtspiAccessible* object = pending.back();
        pending.pop_back();
        if (visit(object)) {
            found = object;
            break;
        }
        const int children = atspi_accessible_get_child_count(object, nullptr);
        for (int i = children - 1; i >= 0; --i)
            if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr))
                pending.push_back(child);
        g_object_unref(object);
    }
    for (AtspiAccessible* left : pending)
        g_object_unref(left);
    g_object_unref(desktop);
    return found;
}

std::optional<std::string> textOf(AtspiAccessible* object) {
    AtspiText* text = atspi_accessible_get_text_iface(object);
    if (!text)
        return std::nullopt;
    GError* error = nullptr;
    gchar* content = atspi_text_get_text(text, 0, -1, &error);
    g_object_unref(text);
    if (error) {
        g_error_free(error);
        g_free(content);
        return std::nullopt;
    }
    std::string result = content ? content : "";
    g_free(content);
    return result;
}

bool isShowing(AtspiAccessible* object) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    const bool showing = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING) &&
                         atspi_state_set_contains(states, ATSPI_STATE_VISIBLE);
    if (states)
        g_object_unref(states);
    return showing;
}

std::optional<ScreenRect> frameOf(AtspiAccessible* object) {
    std::optional<ScreenRect> frame;
    if (AtspiComponent* component = atspi_accessible_get_component_iface(object)) {
        GError* error = nullptr;
        AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
        if (!error && rect && rect->width > 0 && rect->height > 0)
            frame = ScreenRect{rect->x, rect->y, rect->width, rect->height};
        if (error)
            g_error_free(error);
        g_free(rect);
        g_object_unref(component);
    }
    return frame;
}

// The first object of `application` that is showing and named exactly `name`, with a reference
// the caller drops; null while there is none.
AtspiAccessible* findShown(const std::string& application, const std::string& name) {
    return findObject(application, [&](AtspiAccessible* object) {
        return nameOf(object) == name && isShowing(object);
    });
}

BusObject busObject(AtspiAccessible* object) {
    BusObject read;
    gchar* role = atspi_accessible_get_role_name(object, nullptr);
    read.role = role ? role : "";
    g_free(role);
    read.name = nameOf(object);
    read.showing = isShowing(object);
    read.frame = frameOf(object);
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    read.selected = states && atspi_state_set_contains(states, ATSPI_STATE_SELECTED);
    read.checked = states && atspi_state_set_contains(states, ATSPI_STATE_CHECKED);
    read.checkable = states && atspi_state_set_contains(states, ATSPI_STATE_CHECKABLE);
    read.expandable = states && atspi_state_set_contains(states, ATSPI_STATE_EXPANDABLE);
    read.expanded = states && atspi_state_set_contains(states, ATSPI_STATE_EXPANDED);
    if (states)
        g_object_unref(states);
    // The window it is in: the application's child on its way up.
    AtspiAccessible* window = nullptr;
    for (AtspiAccessible* up = atspi_accessible_get_parent(object, nullptr); up;) {
        if (atspi_accessible_get_role(up, nullptr) == ATSPI_ROLE_FRAME) {
            window = up;
            break;
        }
        AtspiAccessible* next = atspi_accessible_get_parent(up, nullptr);
        g_object_unref(up);
        up = next;
    }
    if (window) {
        read.window = nameOf(window);
        read.windowFrame = frameOf(window);
        g_object_unref(window);
    }
    return read;
}

// The showing push buttons below `control`, depth first, as a screen reader walks them: each
// with a reference the caller drops. Bounded, as the walk of the whole tree is.
std::vector<AtspiAccessible*> shownButtonsBelow(AtspiAccessible* control) {
    std::vector<AtspiAccessible*> buttons;
    std::vector<AtspiAccessible*> pending;
    const auto pushChildren = [&pending](AtspiAccessible* object) {
        const int children = atspi_accessible_get_child_count(object, nullptr);
        for (int i = children - 1; i >= 0; --i)
            if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr))
                pending.push_back(child);
    };
    pushChildren(control);
    for (int visited = 0; !pending.empty() && visited < 500; ++visited) {
        AtspiAccessible* object = pending.back();
        pending.pop_back();
        pushChildren(object);
        if (atspi_accessible_get_role(object, nullptr) == ATSPI_ROLE_PUSH_BUTTON &&
            isShowing(object))
            buttons.push_back(object);
        else
            g_object_unref(object);
    }
    for (AtspiAccessible* left : pending)
        g_object_unref(left);
    return buttons;
}

// Runs `visit` on the showing buttons below each showing object of `application` named exactly
// `control`, in the order a screen reader walks them, until it returns true; true once it has.
bool visitButtonsOf(const std::string& application, const std::string& control,
                    const std::function<bool(const std::vector<AtspiAccessible*>&)>& visit) {
    bool done = false;
    AtspiAccessible* found = findObject(application, [&](AtspiAccessible* object) {
        if (nameOf(object) != control || !isShowing(object))
            return false;
        const std::vector<AtspiAccessible*> buttons = shownButtonsBelow(object);
        done = visit(buttons);
        for (AtspiAccessible* button : buttons)
            g_object_unref(button);
        return done;
    });
    if (found)
        g_object_unref(found);
    return done;
}

}  // namespace

std::vector<ShownObject> accessibleObjectsNamed(const std::string& application,
                                                const std::vector<std::string>& prefixes) {
    std::vector<ShownObject> shown;
    AtspiAccessible* last = findObject(application, [&](AtspiAccessible* object) {
        const std::string name = nameOf(object);
        for (const std::string& prefix : prefixes) {
            if (name.rfind(prefix, 0) != 0 || !isShowing(object))
                continue;
            if (const auto frame = frameOf(object))
                shown.push_back({name, *frame});
            break;
        }
        return false;
    });
    if (last)
        g_object_unref(last);
    return shown;
}

std::size_t accessibleObjectCount(const std::string& application) {
    std::size_t count = 0;
    AtspiAccessible* last = findObject(application, [&](AtspiAccessible*) {
        ++count;
        return false;
    });
    if (last)
        g_object_unref(last);
    return count;
}

std::vector<ShownObject> accessibleToolTips(const std::string& application) {
    std::vector<ShownObject> shown;
    AtspiAccessible* last = findObject(application, [&](AtspiAccessible* object) {
        if (atspi_accessible_get_role(object, nullptr) == ATSPI_ROLE_TOOL_TIP && isShowing(object))
            if (const auto frame = frameOf(object))
                shown.push_back({nameOf(object), *frame});
        return false;
    });
    if (last)
        g_object_unref(last);
    return shown;
}

bool accessibleShows(const std::string& application, const std::string& text) {
    AtspiAccessible* found = findObject(application, [&](AtspiAccessible* object) {
        if (nameOf(object).find(text) != std::string::npos)
            return true;
        // Labels may carry their text only as text.
        const AtspiRole role = atspi_accessible_get_role(object, nullptr);
        if (role != ATSPI_ROLE_LABEL && role != ATSPI_ROLE_STATIC && role != ATSPI_ROLE_TEXT)
            return false;
        const auto content = textOf(object);
        return content && content->find(text) != std::string::npos;
    });
    if (found)
        g_object_unref(found);
    return found != nullptr;
}

std::vector<std::string> accessibleDescriptions(const std::string& application,
                                                const std::string& name) {
    std::vector<std::string> descriptions;
    AtspiAccessible* last = findObject(application, [&](AtspiAccessible* object) {
        if (nameOf(object) == name && isShowing(object)) {
            gchar* text = atspi_accessible_get_description(object, nullptr);
            descriptions.push_back(text ? text : "");
            g_free(text);
        }
        return false;
    });
    if (last)
        g_object_unref(last);
    return descriptions;
}

std::optional<ScreenRect> accessibleFrame(const std::string& application, const std::string& name) {
    AtspiAccessible* found = findShown(application, name);
    if (!found)
        return std::nullopt;
    const std::optional<ScreenRect> frame = frameOf(found);
    g_object_unref(found);
    return frame;
}

std::optional<bool> accessibleEnabled(const std::string& application, const std::string& name) {
    AtspiAccessible* found = findShown(application, name);
    if (!found)
        return std::nullopt;
    AtspiStateSet* states = atspi_accessible_get_state_set(found);
    const bool enabled = states && atspi_state_set_contains(states, ATSPI_STATE_ENABLED) &&
                         atspi_state_set_contains(states, ATSPI_STATE_SENSITIVE);
    if (states)
        g_object_unref(states);
    g_object_unref(found);
    return enabled;
}

std::optional<BusObject> accessibleFocus(const std::string& application) {
    std::optional<BusObject> focused;
    AtspiAccessible* last = findObject(application, [&](AtspiAccessible* object) {
        AtspiStateSet* states = atspi_accessible_get_state_set(object);
        const bool hasFocus = states && atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
        if (states)
            g_object_unref(states);
        // The walk goes on: the innermost object with the focus comes after the scopes that
        // hold it.
        if (hasFocus)
            focused = busObject(object);
        return false;
    });
    if (last)
        g_object_unref(last);
    return focused;
}

std::vector<BusObject> accessibleFocusChain(const std::string& application) {
    std::vector<BusObject> chain;
    AtspiAccessible* last = findObject(application, [&](AtspiAccessible* object) {
        AtspiStateSet* states = atspi_accessible_get_state_set(object);
        if (states && atspi_state_set_contains(states, ATSPI_STATE_FOCUSED))
            chain.push_back(busObject(object));
        if (states)
            g_object_unref(states);
        return false;
    });
    if (last)
        g_object_unref(last);
    return chain;
}

std::optional<BusObject> accessibleObject(const std::string& application, const std::string& name) {
    AtspiAccessible* found = findShown(application, name);
    if (!found)
        return std::nullopt;
    BusObject read = busObject(found);
    g_object_unref(found);
    return read;
}

std::optional<std::string> accessibleTextOf(const std::string& application,
                                            const std::string& name) {
    AtspiAccessible* found = findShown(application, name);
    if (!found)
        return std::nullopt;
    std::optional<std::string> text = textOf(found);
    g_object_unref(found);
    return text;
}

struct EditableText::Object {
    AtspiAccessible* accessible = nullptr;
    ~Object() {
        if (accessible)
            g_object_unref(accessible);
    }
};

EditableText::EditableText(std::string application) : application_(std::move(application)) {}

EditableText::~EditableText() = default;

std::optional<std::string> EditableText::read() {
    if (!object_) {
        AtspiAccessible* found = findObject(application_, [](AtspiAccessible* object) {
            if (AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(object)) {
                g_object_unref(editable);
                return true;
            }
            // Qt Quick's text editors offer their text and say they are editable, without the
            // editing calls; of those, the one with the keyboard (a program has many).
            AtspiText* text = atspi_accessible_get_text_iface(object);
            if (!text)
                return false;
            g_object_unref(text);
            AtspiStateSet* states = atspi_accessible_get_state_set(object);
            const bool editable = states &&
                                  atspi_state_set_contains(states, ATSPI_STATE_EDITABLE) &&
                                  atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
            if (states)
                g_object_unref(states);
            return editable;
        });
        if (!found)
            return std::nullopt;
        object_ = std::make_unique<Object>();
        object_->accessible = found;
    }
    auto text = textOf(object_->accessible);
    if (!text)
        object_.reset();
    return text;
}

std::vector<std::string> accessibleActionsOf(const std::string& application,
                                             const std::string& control) {
    std::vector<std::string> names;
    visitButtonsOf(application, control, [&](const std::vector<AtspiAccessible*>& buttons) {
        for (AtspiAccessible* button : buttons)
            names.push_back(nameOf(button));
        return false;
    });
    return names;
}

std::optional<ScreenRect> accessibleFrameOffering(const std::string& application,
                                                  const std::string& control,
                                                  const std::string& action) {
    std::optional<ScreenRect> frame;
    bool done = false;
    AtspiAccessible* found = findObject(application, [&](AtspiAccessible* object) {
        if (nameOf(object) != control || !isShowing(object))
            return false;
        const std::vector<AtspiAccessible*> buttons = shownButtonsBelow(object);
        done = std::any_of(buttons.begin(), buttons.end(),
                           [&](AtspiAccessible* button) { return nameOf(button) == action; });
        for (AtspiAccessible* button : buttons)
            g_object_unref(button);
        if (done)
            frame = frameOf(object);
        return done;
    });
    if (found)
        g_object_unref(found);
    return frame;
}

bool accessibleOffers(const std::string& application, const std::string& control,
                      const std::vector<std::string>& actions) {
    return visitButtonsOf(application, control, [&](const std::vector<AtspiAccessible*>& buttons) {
        return std::all_of(actions.begin(), actions.end(), [&](const std::string& action) {
            return std::any_of(buttons.begin(), buttons.end(),
                               [&](AtspiAccessible* button) { return nameOf(button) == action; });
        });
    });
}

namespace {

// Runs the action named "Press" of `object`; false when it has none or it did not run.
bool press(AtspiAccessible* object) {
    AtspiAction* actions = atspi_accessible_get_action_iface(object);
    if (!actions)
        return false;
    bool pressed = false;
    for (int i = 0; !pressed && i < atspi_action_get_n_actions(actions, nullptr); ++i) {
        gchar* name = atspi_action_get_action_name(actions, i, nullptr);
        if (name && std::string(name) == "Press")
            pressed = atspi_action_do_action(actions, i, nullptr);
        g_free(name);
    }
    g_object_unref(actions);
    return pressed;
}

}  // namespace

bool pressAccessible(const std::string& application, const std::string& name) {
    bool pressed = false;
    AtspiAccessible* found = findObject(application, [&](AtspiAccessible* object) {
        return nameOf(object) == name && isShowing(object) && (pressed = press(object));
    });
    if (found)
        g_object_unref(found);
    return pressed;
}

bool pressAccessibleAction(const std::string& application, const std::string& control,
                           const std::string& action) {
    return visitButtonsOf(application, control, [&](const std::vector<AtspiAccessible*>& buttons) {
        for (AtspiAccessible* button : buttons)
            if (nameOf(button) == action)
                return press(button);
        return false;
    });
}

}  // namespace korvane::journeys
