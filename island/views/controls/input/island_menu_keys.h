#pragma once

// IslandMenuKeys: takes the keys the island holds for its menus (island/actions/keys) to the
// menu on show, which the keyboard focus never reaches: the island's windows take none. A menu,
// a MenuFocusScope, says while it shows:
//     MenuFocusScope { IslandMenuKeys.open: shown }
// and deliver() hands each key to the last menu that opened, as the key its window would have
// had, so that the menu's own walk holds (FocusFence: the arrows and Tab walk its controls
// round, Return and Space press the focused one). The first key finds the keyboard on none of
// its controls and puts it on the first, with the frame the keys show. Attached to an object
// that is not an item, it warns and does nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "island/actions/keys/island_menu_key.h"

class QQuickItem;

namespace korvane {

class IslandMenuKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to menus: IslandMenuKeys.open")
    QML_ATTACHED(korvane::IslandMenuKeys)
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY openChanged)

public:
    explicit IslandMenuKeys(QObject* attachee);
    ~IslandMenuKeys() override;
    static IslandMenuKeys* qmlAttachedProperties(QObject* object);

    bool open() const { return open_; }
    void setOpen(bool open);

    // Hands `key` to the menu that opened last and still shows; false when none does.
    static bool deliver(const IslandMenuKey& key);

signals:
    void openChanged();

private:
    QPointer<QQuickItem> menu_;
    bool open_ = false;
};

}  // namespace korvane
