#pragma once

// A control that is turned off (a disabled button, check box, switch, segment or drop-down) as a
// screen reader reads it: under its name, role and description, in its checked or selected state,
// but neither enabled nor sensitive, so that Orca says it is dimmed, and offering no action (a
// press would reach nothing). Qt Quick 6.4 describes a disabled item exactly as an enabled one,
// so that assistive tools offered controls whose press did nothing; the views left them out of the
// tree instead, where nobody learnt that they were there. Its children are the items below it on
// the bus, as Qt Quick has them.
//
// Made by the factory installDisabledControlAccessibility() puts in place
// (disabled_control_accessibility.h), never by hand. Main thread.

#include <QAccessibleObject>

class QQuickItem;

namespace korvane::ui {

class DisabledControlAccessible final : public QAccessibleObject {
public:
    // `control` is a QQuickItem with an Accessible attached object; it outlives the description,
    // which Qt's accessibility cache deletes with it.
    explicit DisabledControlAccessible(QQuickItem* control);

    // Whether `item` is a control (by its role to assistive tools) that is turned off now.
    static bool describes(const QQuickItem& item);

    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QQuickItem* control() const;
};

}  // namespace korvane::ui
