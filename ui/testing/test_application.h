#pragma once

// The one QApplication of a test binary, on Qt's offscreen platform with the software scene
// graph so that tests never need a display. Call at the start of any test that needs Qt.

#include <QApplication>
#include <cstdlib>

namespace korvane::ui::testing {

inline QApplication& testApplication() {
    static QApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
        static int argc = 1;
        static char name[] = "korvane_tests";
        static char* argv[] = {name, nullptr};
        // As in the program: diagrams draw in a WebEngine page, which needs this beforehand.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *application;
}

}  // namespace korvane::ui::testing
