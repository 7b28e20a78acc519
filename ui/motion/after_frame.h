#pragma once

// AfterFrame: tells a view once the frame now due in its item's window has been drawn, so that
// work which would hold that frame back runs after it and the frame that answers a press comes at
// once: request() emits `drawn` on the turn of the event loop after the window's next frame, or
// on the next turn where the item is in no window on screen (nothing is drawn for it), or three
// frames' time after the request where no frame comes (nothing changed to be drawn).
// Requests made before it is drawn are answered once. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace korvane {

class AfterFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    // How long a request waits for a frame before it is answered without one.
    static constexpr int kLongestWaitMilliseconds = 50;

    explicit AfterFrame(QObject* parent = nullptr);

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);

    Q_INVOKABLE void request();
    // Whether a request waits for its frame.
    bool waiting() const { return waiting_; }

signals:
    void itemChanged();
    void drawn();

private:
    void answer();

    QPointer<QQuickItem> item_;
    QMetaObject::Connection frame_;
    QTimer longest_;
    bool waiting_ = false;
};

}  // namespace korvane
