#pragma once

// AccessibleExpansion: says to assistive tools that a control opens and closes a part of its
// window, and whether that part is open now, which Qt Quick 6.4's Accessible type cannot say:
//     Item { Accessible.role: Accessible.Button; AccessibleExpansion.expanded: open }
// Once installExpandableControlAccessibility() has run (configureQmlEngine does it), such a
// control is described by ExpandableControlAccessible (expandable_control_accessible.h): by its
// name, role and description, focusable and focused as Qt Quick has it, expandable, and expanded
// or collapsed; a change of `expanded` is announced. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class AccessibleExpansion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items: AccessibleExpansion.expanded")
    QML_ATTACHED(korvane::AccessibleExpansion)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit AccessibleExpansion(QObject* attachee);
    static AccessibleExpansion* qmlAttachedProperties(QObject* object);
    // The attached object of `item`; null when its QML names none.
    static const AccessibleExpansion* of(const QObject& item);

    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);

signals:
    void expandedChanged();

private:
    bool expanded_ = false;
};

namespace ui {

// Puts the description of expandable controls in place; a second call changes nothing. Called
// before the first view is made.
void installExpandableControlAccessibility();

}  // namespace ui

}  // namespace korvane
