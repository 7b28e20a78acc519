#pragma once

// IslandKeyboardLockStripModel: the compact strip of a locked keyboard as QML sees it
// (IslandKeyboardLockStrip), over the keyboard-lock service (island_keyboard_lock_looks.h): the
// lock glyph and, at the trailing end, the Escape ring while Escape is held, else the time left of
// a timed lock, else infinity, sized to the strip's height. The time left is drawn again once a
// second while a timed lock runs; the ring's fill is read by the view on every frame. Both the
// island and its drawn ridud show it. Main thread; the service and the queue outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "core/observable.h"
#include "island/layout/tool_looks/island_keyboard_lock_looks.h"

namespace korvane {

class KeyboardLockService;
class Scheduler;

class IslandKeyboardLockStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

public:
    // The trailing field (IslandKeyboardLockStripModel.TimeLeft, ...).
    enum Status { EscapeRing, TimeLeft, Infinity };
    Q_ENUM(Status)

private:
    Q_PROPERTY(Status status READ status NOTIFY lookChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY lookChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY lookChanged)

public:
    IslandKeyboardLockStripModel(KeyboardLockService& keyboardLock, Scheduler& mainQueue,
                                 QObject* parent = nullptr);
    ~IslandKeyboardLockStripModel() override;

    Status status() const;
    QString timeText() const { return QString::fromStdString(strip_.timeText); }
    QString accessibilityValue() const { return QString::fromStdString(value_); }

    // The glyph's size and the Escape ring's diameter for a strip `height` high.
    Q_INVOKABLE double glyphSize(double height) const;
    Q_INVOKABLE double ringDiameter(double height) const;
    // How far the Escape ring is filled now; 0 while Escape is not held.
    Q_INVOKABLE double escapeProgress() const;

signals:
    void lookChanged();

private:
    void follow();
    void redraw();

    KeyboardLockService& keyboardLock_;
    Scheduler& mainQueue_;
    IslandKeyboardLockStripLook strip_;
    std::string value_;
    Subscription tick_;
    Subscription session_;
    Subscription escape_;
};

}  // namespace korvane
