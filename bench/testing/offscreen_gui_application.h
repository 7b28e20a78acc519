#pragma once

// The one Qt application of a view benchmark: offscreen unless QT_QPA_PLATFORM names another
// platform (a private X server), drawn by Qt Quick's software renderer as on a machine without a
// GPU. Made at the first call; later calls keep it. Benchmark code only.

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdlib>
#include <string>

namespace korvane::bench {

inline void offscreenGuiApplication(const char* name) {
    if (QGuiApplication::instance())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static std::string programName = name;
    static int argc = 1;
    static char* argv[] = {programName.data(), nullptr};
    // Never destroyed, like the application of a program ending by exit(): destroyed among the
    // exit handlers, it cleaned up after Qt Quick's statics, gone before it, and the run crashed
    // at its end.
    new QGuiApplication(argc, argv);
}

}  // namespace korvane::bench
