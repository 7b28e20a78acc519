#pragma once

// namedItem: the first shown item under `root` (itself included), depth first, whose accessible
// name (QML's Accessible.name) is `name` and whose QML type starts with `type` where one is
// given; none when there is none. namedItemShownOrNot: the same among every item under `root`,
// shown or hidden (a control that shows only on hover). accessibleName: an item's accessible
// name, empty without one.
// Test code only; main thread.

#include <QQuickItem>
#include <QString>

#include "ui/testing/shown_item.h"

namespace korvane::testing {

inline QString accessibleName(const QQuickItem* item) {
    // QML keeps an item's Accessible properties in an attached object that the item parents.
    for (const QObject* child : item->children())
        if (isOfType(child, "QQuickAccessibleAttached"))
            return child->property("name").toString();
    return {};
}

inline QQuickItem* namedItem(QQuickItem* root, const QString& name, const char* type = "") {
    return shownItem(root, type, [&](QQuickItem* item) { return accessibleName(item) == name; });
}

inline QQuickItem* namedItemShownOrNot(QQuickItem* root, const QString& name,
                                       const char* type = "") {
    if (accessibleName(root) == name &&
        QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String(type)))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = namedItemShownOrNot(child, name, type))
            return found;
    return nullptr;
}

}  // namespace korvane::testing
