// korvane_view_window VIEW...: shows registered views (app/previews/all_views.h) over sim services,
// each in a real window titled with its name, for tests that read them the way assistive tools do.
// It prints "ready" once every window is on screen and runs until it is ended. Test code only;
// accessibility is switched on through the environment, as the tests start it.

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/view_loader.h"
#include "ui/text/program_font.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: korvane_view_window VIEW...\n", stderr);
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("korvane-view-window"));
    korvane::ui::installProgramFont("en-US");

    korvane::app::SimProgramPlatform sim;
    QQmlEngine engine;
    korvane::app::configureQmlEngine(engine);
    const auto registry = korvane::app::allViews();
    std::vector<std::unique_ptr<korvane::app::LoadedView>> views;
    for (int i = 1; i < argc; ++i) {
        const korvane::app::ViewEntry* entry = registry.find(argv[i]);
        if (!entry) {
            std::fprintf(stderr, "no view named %s\n", argv[i]);
            return 2;
        }
        auto view = korvane::app::loadView(engine, *entry, sim.ports());
        if (!view) {
            std::fprintf(stderr, "%s\n", view.error().message.c_str());
            return 1;
        }
        (*view)->window().setTitle(QString::fromUtf8(argv[i]));
        views.push_back(std::move(*view));
    }

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (const auto& view : views) {
            if (!view->window().isExposed())
                return;
        }
        poll.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    poll.start(20);
    return QGuiApplication::exec();
}
