// korvane_screenshots <folder>: renders every registered view to a PNG file in <folder>, over sim
// services, on Qt's offscreen platform. Run by the `screenshots` build target.

#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <cstdio>
#include <cstdlib>

#include "app/all_views.h"
#include "app/screenshot_renderer.h"
#include "app/sim_program_platform.h"
#include "app/view_loader.h"
#include "ui/program_font.h"

Q_IMPORT_QML_PLUGIN(Korvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_DictationPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_CapturePlugin)

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Pictures only: never open windows on the user's screen, and draw the same on every machine.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    // The diagram cards draw through a WebEngine page, which needs this before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    // The program's fonts, as an English interface draws them.
    korvane::ui::installProgramFont("en-US");

    korvane::app::SimProgramPlatform sim;
    QQmlEngine engine;
    korvane::app::configureQmlEngine(engine);
    const auto registry = korvane::app::allViews();
    auto written = korvane::app::renderScreenshots(engine, registry, sim.ports(), argv[1]);
    if (!written) {
        std::fprintf(stderr, "%s", written.error().message.c_str());
        return 1;
    }
    std::printf("Rendered %zu views to %s\n", written->size(), argv[1]);
    return 0;
}
