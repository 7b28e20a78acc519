#include "ui/accessibility/disabled_control_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "ui/accessibility/accessible_attached.h"
#include "ui/accessibility/accessible_item_tree.h"

namespace korvane::ui {

namespace {

// The roles of what a user acts on that Qt Quick describes with nothing more than its texts and
// states. A text field, whose text a reader reads, keeps Qt Quick's own description.
bool isControlRole(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::Link:
        case QAccessible::ComboBox:
        case QAccessible::MenuItem:
        case QAccessible::ListItem:
            return true;
        default:
            return false;
    }
}

}  // namespace

DisabledControlAccessible::DisabledControlAccessible(QQuickItem* control)
    : QAccessibleObject(control) {}

bool DisabledControlAccessible::describes(const QQuickItem& item) {
    if (item.isEnabled() || !accessibleAttached(item) || accessibleFlag(item, "ignored"))
        return false;
    // Qt Quick's controls give their attached object its role only once they are complete, after
    // a binding may have turned them off.
    return isControlRole(accessibleRole(item)) || item.inherits("QQuickAbstractButton") ||
           item.inherits("QQuickComboBox");
}

QQuickItem* DisabledControlAccessible::control() const {
    return static_cast<QQuickItem*>(object());
}

QWindow* DisabledControlAccessible::window() const {
    return control()->window();
}

QRect DisabledControlAccessible::rect() const {
    return accessibleFrame(*control());
}

QAccessibleInterface* DisabledControlAccessible::parent() const {
    return accessibleParent(*control());
}

QAccessibleInterface* DisabledControlAccessible::child(int index) const {
    const QList<QQuickItem*> children = accessibleChildren(*control());
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
}

int DisabledControlAccessible::childCount() const {
    return static_cast<int>(accessibleChildren(*control()).size());
}

int DisabledControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    return static_cast<int>(
        accessibleChildren(*control()).indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QString DisabledControlAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            // A Qt Quick control names itself by its text where its attached object has no name.
            const QString name = accessibleText(*control(), "name");
            return name.isEmpty() ? control()->property("text").toString() : name;
        }
        case QAccessible::Description:
            return accessibleText(*control(), "description");
        case QAccessible::Value:
            // What a drop-down shows chosen.
            return role() == QAccessible::ComboBox ? control()->property("displayText").toString()
                                                   : QString();
        default:
            return {};
    }
}

QAccessible::Role DisabledControlAccessible::role() const {
    return accessibleRole(*control());
}

QAccessible::State DisabledControlAccessible::state() const {
    const QQuickItem& item = *control();
    QAccessible::State state;
    state.disabled = true;
    const QWindow* shownIn = item.window();
    state.invisible = rect().isNull() || !shownIn || !shownIn->isVisible();
    state.checkable = accessibleFlag(item, "checkable");
    state.checked = accessibleFlag(item, "checked");
    state.checkStateMixed = accessibleFlag(item, "checkStateMixed");
    state.selectable = accessibleFlag(item, "selectable");
    state.selected = accessibleFlag(item, "selected");
    return state;
}

}  // namespace korvane::ui
