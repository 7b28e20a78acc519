#include "platform/linux/x11/x11_window_property.h"

namespace korvane::platform {

std::optional<std::vector<unsigned long>> windowProperty32(Display* display, Window window,
                                                           Atom property, Atom type, long most) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<std::vector<unsigned long>> items;
    if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && actualType == type && format == 32) {
        // Xlib hands 32-bit items over as longs, whatever the size of a long.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.emplace(values, values + count);
    }
    if (data != nullptr)
        XFree(data);
    return items;
}

}  // namespace korvane::platform
