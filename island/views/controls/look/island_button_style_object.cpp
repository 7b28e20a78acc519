#include "island/views/controls/look/island_button_style_object.h"

#include <QPointF>
#include <cmath>

#include "island/presentation/island_spring_motion.h"

namespace korvane {

QEasingCurve islandSpringEasing(const IslandSpring& parameters) {
    const IslandSpringMotion spring(parameters);
    const double duration = spring.settleSeconds();
    QEasingCurve curve(QEasingCurve::BezierSpline);
    if (duration <= 0) {
        curve.addCubicBezierSegment({0, 1}, {0, 1}, {1, 1});
        return curve;
    }
    // Cubic pieces through samples of the motion, each with the spring's own slope at its ends
    // (a Hermite curve written as Bezier control points). Qt 6.4 evaluates a spline of at most
    // kMaxEasingSplineSegments pieces: with more it writes past the end of its own tables.
    constexpr int pieces = kMaxEasingSplineSegments;
    constexpr double slopeStep = 1e-4;
    const auto slope = [&](double progress) {
        const double t = progress * duration;
        return (spring.value(t + slopeStep) - spring.value(std::max(0.0, t - slopeStep))) /
               ((t + slopeStep - std::max(0.0, t - slopeStep)) / duration);
    };
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = double(piece) / pieces;
        const double to = double(piece + 1) / pieces;
        const double third = (to - from) / 3;
        const double fromValue = spring.value(from * duration);
        const double toValue = piece + 1 == pieces ? 1.0 : spring.value(to * duration);
        curve.addCubicBezierSegment(QPointF(from + third, fromValue + slope(from) * third),
                                    QPointF(to - third, toValue - slope(to) * third),
                                    QPointF(to, toValue));
    }
    return curve;
}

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

    explicit ScaleMotion(bool pressed)
        : easing(islandSpringEasing(IslandButtonStyle::scaleSpring(pressed))),
          duration(int(std::lround(
              IslandSpringMotion(IslandButtonStyle::scaleSpring(pressed)).settleSeconds() *
              1000))) {}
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
