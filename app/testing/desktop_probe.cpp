#include "app/testing/desktop_probe.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <atspi/atspi.h>

namespace korvane::app::testing {

std::vector<std::string> shownWindowTitles(const std::string& display) {
    std::vector<std::string> titles;
    Display* connection = XOpenDisplay(display.c_str());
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
    atspi_init();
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

void clickAt(const std::string& display, ScreenPoint point) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return;
    XTestFakeMotionEvent(connection, -1, point.x, point.y, CurrentTime);
    XTestFakeButtonEvent(connection, 1, True, CurrentTime);
    XTestFakeButtonEvent(connection, 1, False, CurrentTime);
    XSync(connection, False);
    XCloseDisplay(connection);
}

}  // namespace korvane::app::testing
