#pragma once

// A spring (core/spring_motion.h) as a Qt easing curve over its settling time, and that time in
// whole milliseconds: together they make an ordinary NumberAnimation move as the spring does. The
// curves are worked out once per spring and kept. Any thread.

#include <QEasingCurve>

namespace korvane {

// The most cubic pieces a Qt 6.4 BezierSpline easing curve can hold: its evaluator keeps fixed
// tables of ten and overruns them (corrupting the heap) for a longer spline.
inline constexpr int kMaxEasingSplineSegments = 10;

// A spline of kMaxEasingSplineSegments pieces through the spring's motion, from 0 at the start to
// exactly 1 at the end; a spring that jumps gives a curve at 1 throughout.
QEasingCurve springEasingCurve(double response, double dampingFraction);

// The spring's settling time (SpringMotion::settleSeconds()) rounded to milliseconds.
int springMilliseconds(double response, double dampingFraction);

}  // namespace korvane
