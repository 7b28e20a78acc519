#include "ui/qml_warnings/qml_warning_collector.h"

#include <QQmlEngine>
#include <QString>
#include <cassert>

#include "ui/qml_warnings/qml_message_origin.h"

namespace korvane::ui {

namespace {

QmlWarningCollector* active = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (active != nullptr && isWarningOrWorse(type) && isQmlMessage(context)) {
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

}  // namespace korvane::ui
