#include "platform/testing/x11/x11_window_properties.h"

#include <X11/Xlib.h>

namespace korvane::platform::testing {

unsigned long x11Atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> property32(Display* display, unsigned long window, const char* name) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, x11Atom(display, name), 0, 64, False, AnyPropertyType,
                           &actualType, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values.push_back(items[i] & 0xFFFFFFFFul);
    }
    if (data)
        XFree(data);
    return values;
}

}  // namespace korvane::platform::testing
