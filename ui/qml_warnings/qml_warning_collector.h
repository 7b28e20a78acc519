#pragma once

// QmlWarningCollector: gathers every QML warning raised while it exists, so that a view that
// warns can be failed. It takes the engine's warnings (binding, type and reference errors) and
// every message logged at warning level or above from QML or JavaScript code (console.warn,
// console.error) or from Qt's QML categories. Other messages pass through untouched. Installs a
// process-wide message handler and restores the previous one when destroyed, so only one may
// exist at a time. Main thread only.

#include <QMetaObject>
#include <QStringList>

class QQmlEngine;

namespace korvane::ui {

class QmlWarningCollector {
public:
    explicit QmlWarningCollector(QQmlEngine& engine);
    ~QmlWarningCollector();
    QmlWarningCollector(const QmlWarningCollector&) = delete;
    QmlWarningCollector& operator=(const QmlWarningCollector&) = delete;

    const QStringList& warnings() const { return warnings_; }
    // Records a warning found some other way (a component error), once.
    void add(const QString& warning);

private:
    QStringList warnings_;
    QMetaObject::Connection engineConnection_;
};

}  // namespace korvane::ui
