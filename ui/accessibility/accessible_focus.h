#pragma once

// AccessibleFocus: says to assistive tools where the keyboard is in a window that never has the
// keyboard focus, as the island's pages take the keys they type from the desktop (the emoji grid,
// the apps picker): the item whose `here` holds reads as focused and selected, and is announced
// with a focus event as it becomes so, as a screen reader follows Qt Quick's own focus:
//     IslandButton { AccessibleFocus.here: cell.selected }
// The item carries Qt Quick's Accessible attached object (its QML names its role or name).
// Attached to an object that is not an item, it warns and does nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace korvane {

class AccessibleFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items: AccessibleFocus.here")
    QML_ATTACHED(korvane::AccessibleFocus)
    Q_PROPERTY(bool here READ here WRITE setHere NOTIFY hereChanged)

public:
    explicit AccessibleFocus(QObject* attachee);
    static AccessibleFocus* qmlAttachedProperties(QObject* object);

    bool here() const { return here_; }
    void setHere(bool here);

signals:
    void hereChanged();

private:
    QPointer<QQuickItem> item_;
    bool here_ = false;
};

}  // namespace korvane
