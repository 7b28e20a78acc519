#include "ui/accessibility/accessible_attached.h"

#include <QObject>
#include <QVariant>

namespace korvane::ui {

const QObject* accessibleAttached(const QObject& item) {
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QAccessible::Role accessibleRole(const QObject& item) {
    const QObject* attached = accessibleAttached(item);
    return attached ? static_cast<QAccessible::Role>(attached->property("role").toInt())
                    : QAccessible::NoRole;
}

QString accessibleText(const QObject& item, const char* property) {
    const QObject* attached = accessibleAttached(item);
    return attached ? attached->property(property).toString() : QString();
}

bool accessibleFlag(const QObject& item, const char* property) {
    const QObject* attached = accessibleAttached(item);
    return attached && attached->property(property).toBool();
}

}  // namespace korvane::ui
