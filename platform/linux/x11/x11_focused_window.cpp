#include "platform/linux/x11/x11_focused_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace korvane::platform {
namespace {

// The one 32-bit value of a window's property of that type; none when it has no such value.
std::optional<unsigned long> cardinalProperty(Display* display, Window window, const char* name,
                                              Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type,
                           &actualType, &format, &count, &remaining, &data);
    std::optional<unsigned long> value;
    if (status == Success && data != nullptr && format == 32 && count == 1)
        value = reinterpret_cast<unsigned long*>(data)[0];
    if (data != nullptr)
        XFree(data);
    return value;
}

// A window tree deeper than this is not a real one.
constexpr int kMaxTreeDepth = 64;

// The parent of `window` and the root of its screen; false when the window is gone.
bool parentOf(Display* display, Window window, Window& parent, Window& root) {
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount) == 0)
        return false;
    if (children != nullptr)
        XFree(children);
    return true;
}

}  // namespace

Window topLevelOf(Display* display, Window root, Window window) {
    for (int depth = 0; depth < kMaxTreeDepth && window != 0; ++depth) {
        Window parent = 0;
        Window rootReturn = 0;
        if (!parentOf(display, window, parent, rootReturn))
            return 0;
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

Window focusedWindow(Display* display, Window root) {
    if (const auto active = cardinalProperty(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
        active && *active != 0)
        return static_cast<Window>(*active);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // None (0) and PointerRoot (1) name no window.
    if (focus <= PointerRoot || focus == root)
        return 0;
    return topLevelOf(display, root, focus);
}

std::optional<unsigned long> windowProcessID(Display* display, Window window) {
    return cardinalProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
}

std::optional<WindowClass> windowClassHolding(Display* display, Window window) {
    for (int depth = 0; depth < kMaxTreeDepth && window > PointerRoot; ++depth) {
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint) != 0) {
            WindowClass found{hint.res_name ? hint.res_name : "",
                              hint.res_class ? hint.res_class : ""};
            if (hint.res_name)
                XFree(hint.res_name);
            if (hint.res_class)
                XFree(hint.res_class);
            return found;
        }
        Window parent = 0;
        Window root = 0;
        if (!parentOf(display, window, parent, root) || parent == 0 || window == root)
            return std::nullopt;
        window = parent;
    }
    return std::nullopt;
}

}  // namespace korvane::platform
