#include "ui/accessibility/accessible_item_tree.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include "ui/accessibility/accessible_attached.h"

namespace korvane::ui {

namespace {

void collectChildren(const QQuickItem& item, QList<QQuickItem*>& children) {
    for (QQuickItem* child : item.childItems()) {
        if (accessibleAttached(*child) && !accessibleFlag(*child, "ignored"))
            children.append(child);
        else
            collectChildren(*child, children);
    }
}

}  // namespace

QAccessibleInterface* accessibleParent(const QQuickItem& item) {
    QQuickWindow* shownIn = item.window();
    const QQuickItem* root = shownIn ? shownIn->contentItem() : nullptr;
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above == root || !above->parentItem())
            return shownIn ? QAccessible::queryAccessibleInterface(shownIn) : nullptr;
        if (QAccessibleInterface* described = QAccessible::queryAccessibleInterface(above))
            return described;
    }
    return nullptr;
}

QList<QQuickItem*> accessibleChildren(const QQuickItem& item) {
    QList<QQuickItem*> children;
    collectChildren(item, children);
    return children;
}

QRect accessibleFrame(const QQuickItem& item) {
    if (!item.window() || !item.isVisible() || qFuzzyIsNull(item.opacity()))
        return {};
    return QRectF(item.mapToGlobal(QPointF(0, 0)), item.size()).toRect();
}

}  // namespace korvane::ui
