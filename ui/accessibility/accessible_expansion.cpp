#include "ui/accessibility/accessible_expansion.h"

#include <QAccessible>
#include <QQuickItem>

#include "ui/accessibility/expandable_control_accessible.h"

namespace korvane {

AccessibleExpansion::AccessibleExpansion(QObject* attachee) : QObject(attachee) {}

AccessibleExpansion* AccessibleExpansion::qmlAttachedProperties(QObject* object) {
    return new AccessibleExpansion(object);
}

const AccessibleExpansion* AccessibleExpansion::of(const QObject& item) {
    for (const QObject* child : item.children()) {
        if (const auto* expansion = qobject_cast<const AccessibleExpansion*>(child))
            return expansion;
    }
    return nullptr;
}

void AccessibleExpansion::setExpanded(bool expanded) {
    if (expanded == expanded_)
        return;
    expanded_ = expanded;
    emit expandedChanged();
    if (QObject* item = parent()) {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent announced(item, changed);
        QAccessible::updateAccessibility(&announced);
    }
}

namespace ui {

namespace {

QAccessibleInterface* describeExpandable(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !AccessibleExpansion::of(*item))
        return nullptr;
    return new ExpandableControlAccessible(item);
}

}  // namespace

void installExpandableControlAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(describeExpandable);
}

}  // namespace ui

}  // namespace korvane

#include "moc_accessible_expansion.cpp"
