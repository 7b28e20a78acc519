#include "platform/testing/openbox_desktop_test.h"

#include "platform/testing/gui_application.h"

// After Qt: Xlib's macros (None, Bool) would rewrite its names.
#include <X11/Xlib.h>

namespace korvane::platform::testing {

void OpenboxDesktopTest::SetUp() {
    displayName = processDisplay("1440x900x24").name();
    ASSERT_FALSE(displayName.empty()) << "Xvfb could not be started";
    windowManager = std::make_unique<OpenboxWindowManager>(displayName);
    ASSERT_TRUE(windowManager->ready()) << "openbox could not be started";
    const std::string problem = guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    display = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display, nullptr);
}

void OpenboxDesktopTest::TearDown() {
    if (display)
        XCloseDisplay(display);
}

unsigned long OpenboxDesktopTest::atom(const char* name) {
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> OpenboxDesktopTest::property(unsigned long window, const char* name) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, atom(name), 0, 64, False, AnyPropertyType, &actualType,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items out as longs, sign-extended.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values.push_back(items[i] & 0xFFFFFFFFul);
    }
    if (data)
        XFree(data);
    return values;
}

}  // namespace korvane::platform::testing
