#pragma once

// The surface look of island rows and cards that keep their own hover and press state, as
// IslandSurface.qml binds it: the white overlay's opacity above the content and the dimming while
// pressed. Registered in QML as IslandSurfaceLook. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class IslandSurfaceLookObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandSurfaceLook)
    Q_PROPERTY(bool isLit MEMBER isLit_ NOTIFY lookChanged)
    Q_PROPERTY(bool isPressed MEMBER isPressed_ NOTIFY lookChanged)
    Q_PROPERTY(bool increasedContrast MEMBER increasedContrast_ NOTIFY lookChanged)
    Q_PROPERTY(qreal aboveOpacity READ aboveOpacity NOTIFY lookChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY lookChanged)

public:
    explicit IslandSurfaceLookObject(QObject* parent = nullptr) : QObject(parent) {}

    qreal aboveOpacity() const;
    qreal opacity() const;

signals:
    void lookChanged();

private:
    bool isLit_ = false;
    bool isPressed_ = false;
    bool increasedContrast_ = false;
};

}  // namespace korvane
