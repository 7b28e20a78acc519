#include "platform/testing/x11/openbox_desktop_test.h"

#include <QGuiApplication>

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
    // The windows the test closed are gone from the server, and from openbox, before openbox
    // ends: Qt sends a window's destruction only when it next flushes, and an openbox that ends
    // while it holds a hidden window maps it again. The next test's openbox then took the window
    // on and gave it the keyboard, and took the keyboard back from that test's own window once
    // Qt's destruction came.
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        XSync(x11->display(), False);
    if (windowManager)
        EXPECT_TRUE(windowManager->waitUntilEveryGoneWindowIsLetGo())
            << "openbox still manages a window the test closed";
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
