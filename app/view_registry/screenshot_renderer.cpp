#include "app/view_registry/screenshot_renderer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <string>
#include <system_error>

#include "app/view_registry/settling_animation_clock.h"
#include "app/view_registry/view_loader.h"
#include "core/logger.h"
#include "ui/qml_warnings/qml_warning_collector.h"

namespace korvane::app {

namespace {

// How far a view's motions are moved on at most: far past the longest a view starts as it shows;
// only a motion that never ends (a spinner, a blinking dot) is cut there.
constexpr std::chrono::seconds kMotionLimit{3};

}  // namespace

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
    // The clock of every view's motions, from its load on.
    SettlingAnimationClock clock;
    for (const auto& entry : registry.entries()) {
        auto view = loadView(engine, entry, ports);
        if (!view) {
            failures += view.error().message + "\n";
            continue;
        }
        // A view writes no QML warning after its load either: while it settles, is drawn, or
        // goes away.
        ui::QmlWarningCollector collector(engine);
        // What the view waits for on no animation's clock (a tip's delay) comes first; then the
        // motions it runs as it appears are moved on to their end, so that the picture shows
        // the state the view is named for, not a menu still fading in or a bar starting to grow.
        const QDeadlineTimer settled(entry.settle.count());
        while (!settled.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!clock.settle((*view)->window(), kMotionLimit))
            log.info("{} moves on by itself: drawn {} s on", entry.name, kMotionLimit.count());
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
