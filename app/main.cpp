// The program's composition root: it picks the platform side, builds the main queue and hands
// them to the app delegate. Everything else lives in the app library.

#include <QtQml/qqmlextensionplugin.h>

#include <QApplication>

#include "app/app_delegate.h"
#include "app/process_setup.h"
#include "platform/linux/qt_scheduler.h"

Q_IMPORT_QML_PLUGIN(Korvane_AppPlugin)

int main(int argc, char* argv[]) {
    korvane::app::prepareProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    // A tray utility: closing a window never ends it, only "Quit Korvane" or a signal does.
    QApplication::setQuitOnLastWindowClosed(false);

    korvane::platform::QtMainScheduler mainQueue;
    korvane::app::AppDelegate delegate(mainQueue, [](int code) { QApplication::exit(code); });
    delegate.didFinishLaunching();
    return QApplication::exec();
}
