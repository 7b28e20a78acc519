#pragma once

// Qt applications for tests of Qt-based adapters, one per test process (Qt allows one):
// coreApplication() for adapters that only need an event loop (D-Bus, X11 input), and
// guiApplicationOnPrivateDisplay() for those that need a real X11 desktop (the clipboard): it
// starts an X server of the process's own, points DISPLAY at it (programs the test starts inherit
// it) and makes a QGuiApplication on it, or a QApplication for adapters that show widgets
// (`guiApplicationOnPrivateDisplay<QApplication>()`, with <QApplication> included and Qt6::Widgets
// linked). Whichever is asked first decides for the process; a suite that makes a Qt application
// on the private X server runs in a process of its own (named in its binary's OWN_PROCESS_SUITES,
// as the quick suites of a binary share processes). Test code only; link Qt6::Gui.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "platform/testing/event_wait.h"
#include "platform/testing/x11/private_display.h"

namespace korvane::platform::testing {

inline void coreApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// The process's one private X server, started when first asked for, with one screen of `screen`
// (width x height x depth; the size of the first call holds).
inline PrivateDisplay& processDisplay(const std::string& screen = "640x480x24") {
    static PrivateDisplay display(screen);
    return display;
}

// Empty when an `Application` runs on a private X server; else why not.
template <class Application = QGuiApplication>
std::string guiApplicationOnPrivateDisplay() {
    PrivateDisplay& display = processDisplay();
    if (display.name().empty())
        return "Xvfb could not be started";
    if (!QCoreApplication::instance()) {
        ::setenv("DISPLAY", display.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        // Never destroyed, like the application of a program ending by exit(): destroyed among
        // the exit handlers, it would clean up after Qt's own statics, which go first when they
        // were made after it (the font database of a Qt Quick window, for one).
        // As in the program: the diagram drawer's WebEngine page needs this beforehand.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        new Application(argc, argv);
    }
    if (QGuiApplication::platformName() != "xcb" ||
        !qobject_cast<Application*>(QCoreApplication::instance()))
        return "another test made a Qt application first; run this suite in a process of its own "
               "(OWN_PROCESS_SUITES in its binary's CMakeLists.txt)";
    return {};
}

}  // namespace korvane::platform::testing
