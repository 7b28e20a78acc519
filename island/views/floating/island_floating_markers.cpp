#include "island/views/floating/island_floating_markers.h"

namespace korvane {

IslandFloatingPageMarker::IslandFloatingPageMarker(QQuickItem* parent) : QQuickItem(parent) {}

IslandFloatingOutlineMarker::IslandFloatingOutlineMarker(QQuickItem* parent) : QQuickItem(parent) {}

void IslandFloatingOutlineMarker::setCapsule(bool capsule) {
    if (capsule_ == capsule)
        return;
    capsule_ = capsule;
    emit shapeChanged();
}

void IslandFloatingOutlineMarker::setCornerRadius(qreal radius) {
    if (cornerRadius_ == radius)
        return;
    cornerRadius_ = radius;
    emit shapeChanged();
}

IslandFloatingShape IslandFloatingOutlineMarker::shape() const {
    return capsule_ ? IslandFloatingShape::capsule()
                    : IslandFloatingShape::roundedRectangle(cornerRadius_);
}

}  // namespace korvane

#include "moc_island_floating_markers.cpp"
