#pragma once

// The Accessible attached object of a Qt Quick item: what its QML says to assistive tools
// (Accessible.role, .name, .description, .ignored, the state flags), which Qt Quick keeps in a
// private type made as a child of the item. Read through its properties; none while neither the
// item's QML nor its control has asked for one. Main thread.

#include <QAccessible>
#include <QString>

class QObject;

namespace korvane::ui {

// The item's attached object; null while it has none.
const QObject* accessibleAttached(const QObject& item);

// Its role (Accessible.role); NoRole while it has none.
QAccessible::Role accessibleRole(const QObject& item);

// One of its texts or flags by property name ("name", "description", "ignored").
QString accessibleText(const QObject& item, const char* property);
bool accessibleFlag(const QObject& item, const char* property);

}  // namespace korvane::ui
