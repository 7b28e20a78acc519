#include "island/views/controls/look/island_button_style_object.h"

#include <QPointF>
#include <cmath>

#include "ui/motion/spring_easing.h"

namespace korvane {

IslandButtonStyleObject::IslandButtonStyleObject(QObject* parent) : QObject(parent) {}

template <typename T>
void IslandButtonStyleObject::change(T& field, T value) {
    if (field == value)
        return;
    field = value;
    emit lookChanged();
}

void IslandButtonStyleObject::setKind(Kind kind) {
    change(kind_, kind);
}
void IslandButtonStyleObject::setCornerRadius(qreal radius) {
    change(cornerRadius_, radius);
}
void IslandButtonStyleObject::setEnabled(bool enabled) {
    change(state_.enabled, enabled);
}
void IslandButtonStyleObject::setPressed(bool pressed) {
    if (state_.pressed == pressed)
        return;
    state_.pressed = pressed;
    emit motionChanged();
    emit lookChanged();
}
void IslandButtonStyleObject::setReduceMotion(bool reduce) {
    change(state_.reduceMotion, reduce);
}
void IslandButtonStyleObject::setIncreasedContrast(bool increased) {
    change(state_.increasedContrast, increased);
}

void IslandButtonStyleObject::setHovered(bool hovered) {
    if (state_.hovered == hovered)
        return;
    state_.hovered = hovered;
    // Entering bounces the symbols of tools and tabs; leaving never does.
    const bool bounce = hovered && style().bouncesOnEntering(state_);
    emit lookChanged();
    if (bounce) {
        ++arrivals_;
        emit arrivalsChanged();
    }
}

namespace {

// The two scale springs, worked out once.
struct ScaleMotion {
    QEasingCurve easing;
    int duration;

    explicit ScaleMotion(bool pressed) : ScaleMotion(IslandButtonStyle::scaleSpring(pressed)) {}
    explicit ScaleMotion(const IslandSpring& spring)
        : easing(springEasingCurve(spring.response, spring.dampingFraction)),
          duration(springMilliseconds(spring.response, spring.dampingFraction)) {}
};

const ScaleMotion& scaleMotion(bool pressed) {
    static const ScaleMotion whilePressed(true);
    static const ScaleMotion otherwise(false);
    return pressed ? whilePressed : otherwise;
}

}  // namespace

QEasingCurve IslandButtonStyleObject::scaleEasing() const {
    return scaleMotion(state_.pressed).easing;
}

int IslandButtonStyleObject::scaleDuration() const {
    return scaleMotion(state_.pressed).duration;
}

int IslandButtonStyleObject::hoverFadeDuration() const {
    return int(std::lround(IslandButtonStyle::kHoverFadeSeconds * 1000));
}

IslandButtonStyle IslandButtonStyleObject::style() const {
    static constexpr IslandButtonStyle::Kind kinds[] = {
        IslandButtonStyle::Kind::rounded, IslandButtonStyle::Kind::tool,
        IslandButtonStyle::Kind::tab, IslandButtonStyle::Kind::capsule,
        IslandButtonStyle::Kind::text};
    return IslandButtonStyle(kinds[static_cast<int>(kind_)], cornerRadius_);
}

}  // namespace korvane

#include "moc_island_button_style_object.cpp"
