#include "ui/accessibility/accessible_focus.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlInfo>
#include <QQmlProperty>
#include <QQuickItem>

namespace korvane {

AccessibleFocus::AccessibleFocus(QObject* attachee) : QObject(attachee) {
    item_ = qobject_cast<QQuickItem*>(attachee);
    if (!item_)
        qmlWarning(attachee) << "AccessibleFocus is attached to an object that is not an item";
}

AccessibleFocus* AccessibleFocus::qmlAttachedProperties(QObject* object) {
    return new AccessibleFocus(object);
}

void AccessibleFocus::setHere(bool here) {
    if (here == here_)
        return;
    here_ = here;
    emit hereChanged();
    if (!item_)
        return;
    // The states live in Qt Quick's attached object (made here if the item has none yet), which
    // describes the item and announces their change; the focus event is what a screen reader
    // moves to.
    QQmlContext* context = qmlContext(item_.data());
    QQmlProperty(item_.data(), QStringLiteral("Accessible.focused"), context).write(here);
    QQmlProperty(item_.data(), QStringLiteral("Accessible.selected"), context).write(here);
    if (here) {
        QAccessibleEvent moved(item_.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}

}  // namespace korvane

#include "moc_accessible_focus.cpp"
