// Linked into every benchmark whose program links Qt's QML (bench/CMakeLists.txt): a view that
// writes a QML warning or error while a benchmark runs fails the run. From the program's start a
// message handler counts the warnings and errors that come from QML (each is still printed as
// before); once the benchmark ends, a run that met any prints their number and exits with 1.

#include <QMessageLogContext>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "ui/qml_warnings/qml_message_origin.h"

namespace {

std::atomic<int> qmlWarnings{0};
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (korvane::ui::isWarningOrWorse(type) && korvane::ui::isQmlMessage(context))
        ++qmlWarnings;
    previousHandler(type, context, message);
}

void failOnQmlWarnings() {
    const int count = qmlWarnings.load();
    if (count == 0)
        return;
    std::fprintf(stderr,
                 "The benchmark's views wrote %d QML warning%s or error%s (they must write none): "
                 "the run fails\n",
                 count, count == 1 ? "" : "s", count == 1 ? "" : "s");
    std::fflush(stdout);
    std::_Exit(1);
}

[[maybe_unused]] const bool installed = [] {
    previousHandler = qInstallMessageHandler(countingHandler);
    std::atexit(failOnQmlWarnings);
    return true;
}();

}  // namespace
