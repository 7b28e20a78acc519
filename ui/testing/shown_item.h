#pragma once

// shownItem: the first visible item under `item` (itself included) whose QML type starts with
// `type` ("IslandProminentCapsule" matches its generated class names) and that `also` accepts,
// depth first; none when there is none. Test code only; main thread.

#include <QQuickItem>
#include <QString>
#include <functional>

namespace korvane::testing {

inline QQuickItem* shownItem(QQuickItem* item, const char* type,
                             const std::function<bool(QQuickItem*)>& also = {}) {
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)) &&
        item->isVisible() && (!also || also(item)))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownItem(child, type, also))
            return found;
    return nullptr;
}

}  // namespace korvane::testing
