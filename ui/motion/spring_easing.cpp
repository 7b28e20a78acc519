#include "ui/motion/spring_easing.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "core/spring_motion.h"

namespace korvane {
namespace {

QEasingCurve fittedSpringCurve(double response, double dampingFraction) {
    const SpringMotion spring(response, dampingFraction);
    const double duration = spring.settleSeconds();
    QEasingCurve curve(QEasingCurve::BezierSpline);
    if (duration <= 0) {
        // At the end within the first thousandth, and there throughout.
        curve.addCubicBezierSegment({0, 1}, {0, 1}, {0.001, 1});
        curve.addCubicBezierSegment({0.334, 1}, {0.667, 1}, {1, 1});
        return curve;
    }
    // Cubic pieces through samples of the motion, each with the spring's own slope at its ends
    // (a Hermite curve written as Bezier control points).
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

struct FittedSpring {
    QEasingCurve curve;
    int milliseconds = 0;
};

// Every view animates with a handful of springs: each is fitted once.
const FittedSpring& fittedSpring(double response, double dampingFraction) {
    static std::mutex guard;
    static std::map<std::pair<double, double>, FittedSpring> fitted;
    // Not-a-number would break the map's order: it stands for what the motion makes of it.
    const auto key = std::make_pair(std::isfinite(response) ? response : 0.0,
                                    std::isfinite(dampingFraction) ? dampingFraction : 1.0);
    const std::lock_guard lock(guard);
    auto found = fitted.find(key);
    if (found == fitted.end()) {
        const double seconds = SpringMotion(key.first, key.second).settleSeconds();
        found = fitted
                    .emplace(key, FittedSpring{fittedSpringCurve(key.first, key.second),
                                               static_cast<int>(std::lround(seconds * 1000))})
                    .first;
    }
    return found->second;
}

}  // namespace

QEasingCurve springEasingCurve(double response, double dampingFraction) {
    return fittedSpring(response, dampingFraction).curve;
}

int springMilliseconds(double response, double dampingFraction) {
    return fittedSpring(response, dampingFraction).milliseconds;
}

}  // namespace korvane
