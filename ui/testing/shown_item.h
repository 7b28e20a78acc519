#pragma once

// shownItem: the first visible item under `item` (itself included) whose QML type starts with
// `type` ("IslandProminentCapsule" matches its generated class names) and that `also` accepts,
// depth first; none when there is none. shownItems: every such item, depth first; isOfType: whether
// an item's QML type, or a type it is made from ("EnginePickerSection" from "SettingsSection"),
// starts with `type`; shownOpacity: the opacity an item is drawn at, its own times every item's
// above it; itemsShownOrNot: every such item, shown or hidden. Test code only; main thread.

#include <QQuickItem>
#include <QString>
#include <functional>
#include <vector>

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

inline bool isOfType(const QObject* object, const char* type) {
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
        if (QString::fromLatin1(meta->className()).startsWith(QLatin1String(type)))
            return true;
    return false;
}

inline double shownOpacity(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// Every item under `item` (itself included), shown or hidden, depth first, of `type` (or made
// from it) that `also` accepts: items a Repeater made too, which are no QObject children.
inline std::vector<QQuickItem*> itemsShownOrNot(QQuickItem* item, const char* type,
                                                const std::function<bool(QQuickItem*)>& also = {}) {
    std::vector<QQuickItem*> found;
    if (isOfType(item, type) && (!also || also(item)))
        found.push_back(item);
    for (QQuickItem* child : item->childItems()) {
        auto below = itemsShownOrNot(child, type, also);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

inline std::vector<QQuickItem*> shownItems(QQuickItem* item, const char* type,
                                           const std::function<bool(QQuickItem*)>& also = {}) {
    std::vector<QQuickItem*> found;
    if (!item->isVisible())
        return found;
    if (isOfType(item, type) && (!also || also(item)))
        found.push_back(item);
    for (QQuickItem* child : item->childItems()) {
        auto below = shownItems(child, type, also);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace korvane::testing
