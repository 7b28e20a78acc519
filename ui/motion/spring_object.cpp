#include "ui/motion/spring_object.h"

#include "ui/motion/spring_easing.h"

namespace korvane {

SpringObject::SpringObject(QObject* parent) : QObject(parent) {
    refit();
}

void SpringObject::setResponse(double response) {
    if (response == response_)
        return;
    response_ = response;
    refit();
}

void SpringObject::setDampingFraction(double fraction) {
    if (fraction == dampingFraction_)
        return;
    dampingFraction_ = fraction;
    refit();
}

void SpringObject::refit() {
    duration_ = springMilliseconds(response_, dampingFraction_);
    easing_ = springEasingCurve(response_, dampingFraction_);
    emit changed();
}

}  // namespace korvane
