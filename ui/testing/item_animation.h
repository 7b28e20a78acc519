#pragma once

// animationOn: the first animation under `item` (itself included) that names `property` among the
// properties it moves (a standalone animation's or a transition's); none when there is none. A
// Behavior's animation is out of reach (Qt hands it to no parent and a test cannot read it from
// the Behavior): its motion is seen on the item (ui/testing/observed_motion.h). Test code only;
// main thread.

#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/testing/shown_item.h"

namespace korvane::testing {

inline QObject* animationOn(QObject* item, const char* property) {
    if (!item)
        return nullptr;
    for (QObject* object : item->findChildren<QObject*>()) {
        if (!isOfType(object, "QQuickPropertyAnimation"))
            continue;
        const QStringList named = (object->property("property").toString() + "," +
                                   object->property("properties").toString())
                                      .split(',', Qt::SkipEmptyParts);
        for (const QString& name : named)
            if (name.trimmed() == property)
                return object;
    }
    return nullptr;
}

}  // namespace korvane::testing
