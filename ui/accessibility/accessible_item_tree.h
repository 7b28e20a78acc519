#pragma once

// Where a Qt Quick item stands in the accessibility tree, found as Qt Quick 6.4 finds it, for the
// descriptions the program makes of its own (masked_text_accessible.h,
// disabled_control_accessible.h): its parent is the nearest item above it on the bus (the window
// for a window's root), its children the items below it on the bus, through the items that are
// not and those that assistive tools ignore, and its frame the item's box on the screen while it
// shows. Main thread.

#include <QList>
#include <QRect>

class QAccessibleInterface;
class QQuickItem;

namespace korvane::ui {

QAccessibleInterface* accessibleParent(const QQuickItem& item);
QList<QQuickItem*> accessibleChildren(const QQuickItem& item);
// Empty while the item does not show.
QRect accessibleFrame(const QQuickItem& item);

}  // namespace korvane::ui
