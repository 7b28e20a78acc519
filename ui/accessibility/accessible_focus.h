#pragma once

// AccessibleFocus: says to assistive tools where the keyboard is in a window that never has the
// keyboard focus, as the island's pages take the keys they type from the desktop (the emoji grid,
// the apps picker): the item whose `here` turns true takes Qt Quick's focus in its window, without
// the frame Tab's focus shows, so that a screen reader hears the focus event and reads the item as
// focused, as it follows the keyboard anywhere else; the item says itself whether it reads as
// selected.
//     IslandButton { Accessible.selected: cell.selected; AccessibleFocus.here: cell.selected }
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
