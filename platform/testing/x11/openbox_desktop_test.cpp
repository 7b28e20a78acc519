#include "platform/testing/x11/openbox_desktop_test.h"

#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_window_properties.h"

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
    return x11Atom(display, name);
}

std::vector<unsigned long> OpenboxDesktopTest::property(unsigned long window, const char* name) {
    return property32(display, window, name);
}

}  // namespace korvane::platform::testing
