#include "app/view_registry/qml_warning_collector.h"

#include <QQmlEngine>
#include <QString>
#include <cassert>

namespace korvane::app {

namespace {

QmlWarningCollector* active = nullptr;
QtMessageHandler previousHandler = nullptr;

bool fromQml(const QMessageLogContext& context) {
    const QLatin1StringView category(context.category ? context.category : "");
    if (category == QLatin1StringView("qml") || category == QLatin1StringView("js") ||
        category.startsWith(QLatin1StringView("qt.qml"))) {
        return true;
    }
    // console.warn() and friends report the QML or JavaScript file they were called from.
    const QLatin1StringView file(context.file ? context.file : "");
    return file.endsWith(QLatin1StringView(".qml")) || file.endsWith(QLatin1StringView(".js")) ||
           file.endsWith(QLatin1StringView(".mjs"));
}

void collectingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (active != nullptr && type != QtDebugMsg && type != QtInfoMsg && fromQml(context)) {
        active->add(message);
    }
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

}  // namespace

QmlWarningCollector::QmlWarningCollector(QQmlEngine& engine) {
    assert(active == nullptr && "only one QmlWarningCollector at a time");
    active = this;
    previousHandler = qInstallMessageHandler(collectingHandler);
    engineConnection_ = QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                                         [this](const QList<QQmlError>& errors) {
                                             for (const auto& error : errors)
                                                 add(error.toString());
                                         });
}

QmlWarningCollector::~QmlWarningCollector() {
    QObject::disconnect(engineConnection_);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    active = nullptr;
}

void QmlWarningCollector::add(const QString& warning) {
    // The engine both signals a warning and prints it through the message handler.
    if (!warnings_.contains(warning))
        warnings_.append(warning);
}

}  // namespace korvane::app
