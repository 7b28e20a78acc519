#pragma once

// The one Qt application of a view benchmark: offscreen unless QT_QPA_PLATFORM names another
// platform (a private X server), drawn by Qt Quick's software renderer as on a machine without a
// GPU. Made at the first call; later calls keep it; it lasts until the process ends. Benchmark
// code only.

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
    // Never destroyed: the windows a benchmark keeps for its run would otherwise outlive it, and
    // Qt's teardown of an application whose windows remain crashes as the process ends.
    static auto* application = new QGuiApplication(argc, argv);
    (void)application;
}

}  // namespace korvane::bench
