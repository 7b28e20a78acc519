#include "app/view_registry/screenshot_renderer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <string>
#include <system_error>

#include "app/view_registry/view_loader.h"
#include "core/logger.h"
#include "ui/qml_warnings/qml_warning_collector.h"

namespace korvane::app {

Result<std::vector<std::filesystem::path>> renderScreenshots(QQmlEngine& engine,
                                                             const ViewRegistry& registry,
                                                             const platform::PlatformPorts& ports,
                                                             const std::filesystem::path& folder) {
    const Logger log("app.korvane", "Screenshots");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return fail("screenshot-folder",
                    "Could not create " + folder.string() + ": " + error.message());
    }

    std::vector<std::filesystem::path> written;
    std::string failures;
    for (const auto& entry : registry.entries()) {
        auto view = loadView(engine, entry, ports);
        if (!view) {
            failures += view.error().message + "\n";
            continue;
        }
        // A view writes no QML warning after its load either: while it settles, is drawn, or
        // goes away.
        ui::QmlWarningCollector collector(engine);
        // A view that animates as it appears is shown once its animation has run out.
        const QDeadlineTimer settled(entry.settle.count());
        while (!settled.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Registry names are plain file-name characters, so the path stays inside `folder`.
        const auto file = folder / (entry.name + ".png");
        const bool saved = (*view)->grab().save(QString::fromStdString(file.string()), "PNG");
        view->reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!collector.warnings().isEmpty()) {
            failures += "The view " + entry.name + " wrote QML warnings once loaded:\n" +
                        collector.warnings().join(QLatin1Char('\n')).toStdString() + "\n";
        }
        if (!saved) {
            failures += "Could not write " + file.string() + "\n";
            continue;
        }
        log.info("Rendered {} to {}", entry.name, file.string());
        written.push_back(file);
    }
    if (!failures.empty())
        return fail("screenshot-failed", failures);
    return written;
}

}  // namespace korvane::app
