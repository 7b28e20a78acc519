#include "island/views/floating/island_floating_markers.h"

#include <algorithm>

namespace korvane {
namespace {

std::vector<QQuickItem*>& markers() {
    static std::vector<QQuickItem*> all;
    return all;
}

void forget(QQuickItem* marker) {
    auto& all = markers();
    all.erase(std::remove(all.begin(), all.end(), marker), all.end());
}

}  // namespace

const std::vector<QQuickItem*>& islandFloatingMarkers() {
    return markers();
}

IslandFloatingPageMarker::IslandFloatingPageMarker(QQuickItem* parent) : QQuickItem(parent) {
    markers().push_back(this);
}

IslandFloatingPageMarker::~IslandFloatingPageMarker() {
    forget(this);
}

IslandFloatingOutlineMarker::IslandFloatingOutlineMarker(QQuickItem* parent) : QQuickItem(parent) {
    markers().push_back(this);
}

IslandFloatingOutlineMarker::~IslandFloatingOutlineMarker() {
    forget(this);
}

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
