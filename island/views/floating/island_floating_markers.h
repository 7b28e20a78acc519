#pragma once

// The values views publish to the island's floating layer, as invisible items laid over the view
// they stand for (`anchors.fill: parent`): IslandFloatingPage marks the bounds of the island's page
// content, IslandFloatingOutline the bounds and shape of an element floating over it. The root
// view's IslandFloatingCollector finds them, in view order, among its own descendants. A marker
// that is not visible publishes nothing. Each marker is listed while it exists
// (islandFloatingMarkers), so that the collector reads the few markers at every frame rather than
// walking every item of the island. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <vector>

#include "island/presentation/outline/island_cutout_path.h"

namespace korvane {

// Every floating marker that exists, pages and outlines, in the order they were made.
const std::vector<QQuickItem*>& islandFloatingMarkers();

class IslandFloatingPageMarker : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandFloatingPage)

public:
    explicit IslandFloatingPageMarker(QQuickItem* parent = nullptr);
    ~IslandFloatingPageMarker() override;
};

class IslandFloatingOutlineMarker : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandFloatingOutline)
    // A capsule outline (the island's segmented bar), else a rounded rectangle of `cornerRadius`.
    Q_PROPERTY(bool capsule READ capsule WRITE setCapsule NOTIFY shapeChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)

public:
    explicit IslandFloatingOutlineMarker(QQuickItem* parent = nullptr);
    ~IslandFloatingOutlineMarker() override;

    bool capsule() const { return capsule_; }
    void setCapsule(bool capsule);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    IslandFloatingShape shape() const;

signals:
    void shapeChanged();

private:
    bool capsule_ = false;
    qreal cornerRadius_ = 0;
};

}  // namespace korvane
