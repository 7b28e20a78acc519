#pragma once

// IslandHover: the hover state a styled island button or surface passes to everything inside it.
// A button or surface writes `IslandHover.lit` (and a button `IslandHover.arrivals` and
// `IslandHover.fadeMilliseconds`) on its own item and so becomes a hover scope; any item inside
// reads `IslandHover.hovered` (the nearest enclosing scope's lit state, false outside every scope)
// and `IslandHover.bounces` (the scope's arrivals: symbols bounce once each time it changes).
// Scopes are found when an item joins its parent. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace korvane {

class IslandHover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to items: IslandHover.lit, IslandHover.hovered")
    QML_ATTACHED(korvane::IslandHover)
    Q_PROPERTY(bool lit READ lit WRITE setLit NOTIFY hoveredChanged)
    Q_PROPERTY(int arrivals READ arrivals WRITE setArrivals NOTIFY bouncesChanged)
    Q_PROPERTY(int fadeMilliseconds READ fadeMilliseconds WRITE setFadeMilliseconds NOTIFY
                   fadeMillisecondsChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(int bounces READ bounces NOTIFY bouncesChanged)

public:
    explicit IslandHover(QObject* attachee);
    static IslandHover* qmlAttachedProperties(QObject* object);

    // The hover scope that encloses `item` (the item's own when it is one); null outside every
    // scope.
    static IslandHover* scopeOf(const QQuickItem* item);

    bool lit() const { return lit_; }
    void setLit(bool lit);
    int arrivals() const { return arrivals_; }
    void setArrivals(int arrivals);
    int fadeMilliseconds() const;
    void setFadeMilliseconds(int milliseconds);
    bool isScope() const { return isScope_; }

    bool hovered() const;
    int bounces() const;

    // Looks for the enclosing scope again (after the item moved or a scope appeared above it).
    void findScope();

signals:
    void hoveredChanged();
    void bouncesChanged();
    void fadeMillisecondsChanged();

private:
    void becomeScope();

    bool isScope_ = false;
    bool lit_ = false;
    int arrivals_ = 0;
    int fadeMilliseconds_ = 0;
    QPointer<IslandHover> scope_;
    QMetaObject::Connection scopeHovered_;
    QMetaObject::Connection scopeBounces_;
};

}  // namespace korvane
