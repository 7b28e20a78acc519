#include "ui/accessibility/disabled_control_accessibility.h"

#include <QAccessible>
#include <QQuickItem>

#include "ui/accessibility/accessible_attached.h"
#include "ui/accessibility/disabled_control_accessible.h"

namespace korvane::ui {

namespace {

// Describes a control anew when it is turned off or on: its next description comes from the
// factory again, and the new one is announced with the changed state.
class EnabledWatcher final : public QObject {
    Q_OBJECT
public:
    static EnabledWatcher& shared() {
        static auto* watcher = new EnabledWatcher;
        return *watcher;
    }

    void watch(QQuickItem* control) {
        connect(control, &QQuickItem::enabledChanged, this, &EnabledWatcher::describeAnew,
                Qt::UniqueConnection);
    }

private slots:
    void describeAnew() {
        auto* control = qobject_cast<QQuickItem*>(sender());
        if (!control)
            return;
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
        if (!described)
            return;
        const bool asDisabled = dynamic_cast<DisabledControlAccessible*>(described) != nullptr;
        if (asDisabled == DisabledControlAccessible::describes(*control))
            return;
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent announced(control, changed);
        QAccessible::updateAccessibility(&announced);
    }
};

QAccessibleInterface* describeControl(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !accessibleAttached(*item))
        return nullptr;
    EnabledWatcher::shared().watch(item);
    if (!DisabledControlAccessible::describes(*item))
        return nullptr;  // Qt Quick's own description
    return new DisabledControlAccessible(item);
}

}  // namespace

void installDisabledControlAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Asked before Qt Quick's factory, which its library installs as it loads.
    QAccessible::installFactory(describeControl);
}

}  // namespace korvane::ui

#include "disabled_control_accessibility.moc"
