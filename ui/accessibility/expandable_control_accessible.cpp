#include "ui/accessibility/expandable_control_accessible.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

#include "ui/accessibility/accessible_attached.h"
#include "ui/accessibility/accessible_expansion.h"
#include "ui/accessibility/accessible_item_tree.h"

namespace korvane::ui {

ExpandableControlAccessible::ExpandableControlAccessible(QQuickItem* control)
    : QAccessibleObject(control) {}

QQuickItem* ExpandableControlAccessible::control() const {
    return static_cast<QQuickItem*>(object());
}

QWindow* ExpandableControlAccessible::window() const {
    return control()->window();
}

QRect ExpandableControlAccessible::rect() const {
    return accessibleFrame(*control());
}

QAccessibleInterface* ExpandableControlAccessible::parent() const {
    return accessibleParent(*control());
}

QAccessibleInterface* ExpandableControlAccessible::child(int index) const {
    const QList<QQuickItem*> children = accessibleChildren(*control());
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
}

int ExpandableControlAccessible::childCount() const {
    return static_cast<int>(accessibleChildren(*control()).size());
}

int ExpandableControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    return static_cast<int>(
        accessibleChildren(*control()).indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QString ExpandableControlAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return accessibleText(*control(), "name");
        case QAccessible::Description:
            return accessibleText(*control(), "description");
        default:
            return {};
    }
}

QAccessible::Role ExpandableControlAccessible::role() const {
    const QAccessible::Role named = accessibleRole(*control());
    return named == QAccessible::NoRole ? QAccessible::Button : named;
}

QAccessible::State ExpandableControlAccessible::state() const {
    const QQuickItem& item = *control();
    QAccessible::State state;
    const QWindow* shownIn = item.window();
    state.invisible = rect().isNull() || !shownIn || !shownIn->isVisible();
    state.disabled = !item.isEnabled();
    state.focusable = item.activeFocusOnTab();
    state.focused = item.hasActiveFocus();
    state.expandable = true;
    const AccessibleExpansion* expansion = AccessibleExpansion::of(item);
    const bool expanded = expansion && expansion->expanded();
    state.expanded = expanded;
    state.collapsed = !expanded;
    return state;
}

void* ExpandableControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList ExpandableControlAccessible::actionNames() const {
    return control()->isEnabled() ? QStringList{pressAction()} : QStringList{};
}

void ExpandableControlAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() || !control()->isEnabled())
        return;
    // The press the QML names (Accessible.onPressAction): a signal of the attached object.
    if (auto* attached = const_cast<QObject*>(accessibleAttached(*control())))
        QMetaObject::invokeMethod(attached, "pressAction");
}

QStringList ExpandableControlAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

}  // namespace korvane::ui
