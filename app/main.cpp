// The program's composition root: it builds the main queue, picks the platform side (the Linux
// adapters) once and installs it for the shared services, sets the interface language the
// instance was started with, and hands everything to the app delegate.

#include <QtQml/qqmlextensionplugin.h>

#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/launch_language.h"
#include "app/process_setup.h"
#include "app/program_launch_services.h"
#include "app/program_platform.h"
#include "platform/defaults_store.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/ml/model_backend.h"
#include "platform/ml/runtime/mil_runtime_backend.h"
#include "ui/qt_localizer.h"

Q_IMPORT_QML_PLUGIN(Korvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

int main(int argc, char* argv[]) {
    korvane::app::prepareProcess();
    // Read before Qt takes its own options out of argv.
    const std::vector<std::string> arguments(argv, argv + argc);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/korvane/app_icon.svg")));

    korvane::platform::QtMainScheduler mainQueue;
    const auto platform = korvane::app::ProgramPlatform::makeLinux(mainQueue);
    const auto& ports = platform->ports();
    // Every text, in QML and in C++, is read from the catalogue of this language.
    const auto translator = korvane::app::useInterfaceLanguage(
        korvane::app::launchLanguage(arguments, ports.defaults.standard())
            .value_or(korvane::app::systemLanguage()));
    korvane::ui::installQtLocalizer();

    korvane::platform::installPlatformPorts(&ports);
    korvane::app::installSharedSettings(ports);
    // Speech models run on the CPU through the program runtime.
    korvane::platform::ml::setModelBackendFactory(
        korvane::platform::ml::runtime::makeMilRuntimeBackend);

    korvane::app::AppDelegate delegate(mainQueue,
                                       korvane::app::programLaunchServices(platform->ports()),
                                       [](int code) { QApplication::exit(code); });
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
