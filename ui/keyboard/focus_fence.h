#pragma once

// FocusFence: keeps the keyboard inside an item of a window while the item asks it to, as a menu,
// card or popover drawn inside its window does while it is open (the assistant panel's header
// cards, the Apps page's tile menu):
//     Item { FocusFence.enabled: open; FocusFence.arrows: true }
// Tab and Shift+Tab typed on a control inside the item go to the next or the previous control
// inside it that Tab reaches, round at its ends: Qt Quick handed them to the controls behind the
// open menu, where the menu's items could not be walked. With `arrows`, Down and Up do the same,
// as a menu's items are walked, except on a text field or area, whose lines they move through.
// Keys with Ctrl, Alt or Super pass on as before, and so does every key while the fence is off.
//
// Attached to any object but an item, it warns and does nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;
class QQuickItem;

namespace korvane {

class FocusFence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items: FocusFence.enabled")
    QML_ATTACHED(korvane::FocusFence)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool arrows READ arrows WRITE setArrows NOTIFY changed)

public:
    explicit FocusFence(QObject* attachee);
    ~FocusFence() override;
    static FocusFence* qmlAttachedProperties(QObject* object);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool arrows() const { return arrows_; }
    void setArrows(bool arrows);

    // The first control inside the item that Tab reaches; null when it holds none.
    Q_INVOKABLE QQuickItem* firstControl() const;
    // Whether `item` is the fenced item or lies inside it.
    Q_INVOKABLE bool holds(const QQuickItem* item) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the keyboard from `from` to the control inside the item before or after it; true
    // when the key is the fence's to take.
    bool step(QQuickItem* from, const QKeyEvent& key);
    // Watches the application's keys while the fence is on.
    void follow();

    QPointer<QQuickItem> item_;
    bool enabled_ = false;
    bool arrows_ = false;
    bool filtering_ = false;
};

}  // namespace korvane
