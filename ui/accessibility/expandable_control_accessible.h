#pragma once

// A control that opens and closes a part of its window (AccessibleExpansion) as a screen reader
// reads it: by its name, role and description, focusable and focused as Qt Quick has it, dimmed
// while turned off, expandable and expanded or collapsed, and pressed as its QML's
// Accessible.onPressAction says. Its children are the items below it on the bus, as Qt Quick has
// them.
//
// Made by the factory installExpandableControlAccessibility() puts in place
// (accessible_expansion.h), never by hand. Main thread.

#include <QAccessibleObject>

class QQuickItem;

namespace korvane::ui {

class ExpandableControlAccessible final : public QAccessibleObject,
                                          public QAccessibleActionInterface {
public:
    // `control` carries an AccessibleExpansion; it outlives the description, which Qt's
    // accessibility cache deletes with it.
    explicit ExpandableControlAccessible(QQuickItem* control);

    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QQuickItem* control() const;
};

}  // namespace korvane::ui
