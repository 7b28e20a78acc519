#include "ui/accessibility/accessible_focus.h"

#include <QQmlInfo>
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
    // Qt Quick gives the focus to an item of a window the desktop has not focused too, and tells
    // assistive tools of it, which describe the item as focused while it has it.
    if (here && item_)
        item_->forceActiveFocus(Qt::OtherFocusReason);
}

}  // namespace korvane

#include "moc_accessible_focus.cpp"
