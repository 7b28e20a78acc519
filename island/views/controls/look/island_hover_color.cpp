#include "island/views/controls/look/island_hover_color.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

#include "island/views/controls/look/island_hover.h"

namespace korvane {

IslandHoverColor::IslandHoverColor(QObject* parent) : QObject(parent) {
    fade_.setEasingCurve(QEasingCurve::OutQuad);
    connect(&fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { show(value.value<QColor>()); });
}

void IslandHoverColor::setResting(const QColor& colour) {
    if (resting_ == colour)
        return;
    resting_ = colour;
    emit restingChanged();
    follow(false);
}

void IslandHoverColor::setHovered(const QColor& colour) {
    if (hovered_ == colour)
        return;
    hovered_ = colour;
    emit hoveredChanged();
    follow(false);
}

void IslandHoverColor::componentComplete() {
    // The hover state of the item this colour is declared in, which is its scope's.
    if (auto* item = qobject_cast<QQuickItem*>(parent())) {
        hover_ = qobject_cast<IslandHover*>(qmlAttachedPropertiesObject<IslandHover>(item, true));
        connect(hover_, &IslandHover::hoveredChanged, this, [this] { follow(true); });
    }
    follow(false);
}

void IslandHoverColor::follow(bool animated) {
    const QColor target = hover_ && hover_->hovered() ? hovered_ : resting_;
    fade_.stop();
    const int fade = hover_ ? hover_->fadeMilliseconds() : 0;
    if (!animated || fade <= 0 || !color_.isValid()) {
        show(target);
        return;
    }
    fade_.setStartValue(color_);
    fade_.setEndValue(target);
    fade_.setDuration(fade);
    fade_.start();
}

void IslandHoverColor::show(const QColor& colour) {
    if (color_ == colour)
        return;
    color_ = colour;
    emit colorChanged();
}

}  // namespace korvane

#include "moc_island_hover_color.cpp"
