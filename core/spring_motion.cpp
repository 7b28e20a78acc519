#include "core/spring_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {
namespace {

constexpr double kSettleTolerance = 0.001;
// The views' springs settle well within this; a slower one is cut off here.
constexpr double kLongestSettle = 10.0;

}  // namespace

SpringMotion::SpringMotion(double response, double dampingFraction)
    : angularFrequency_(std::isfinite(response) && response > 0 ? 2 * std::numbers::pi / response
                                                                : 0),
      dampingRatio_(std::isfinite(dampingFraction) ? std::max(0.0, dampingFraction) : 1) {}

double SpringMotion::value(double seconds) const {
    if (angularFrequency_ == 0 || seconds <= 0)
        return angularFrequency_ == 0 ? 1 : 0;
    const double w = angularFrequency_;
    const double z = dampingRatio_;
    const double t = seconds;
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        return 1 - std::exp(-z * w * t) * (std::cos(wd * t) + z * w / wd * std::sin(wd * t));
    }
    if (z == 1)
        return 1 - std::exp(-w * t) * (1 + w * t);
    // Overdamped: the sum of two decaying exponentials.
    const double root = w * std::sqrt(z * z - 1);
    const double fast = -z * w - root;
    const double slow = -z * w + root;
    return 1 - (fast * std::exp(slow * t) - slow * std::exp(fast * t)) / (fast - slow);
}

double SpringMotion::settleSeconds() const {
    if (angularFrequency_ == 0)
        return 0;
    // The last millisecond step at which the position is still outside the tolerance.
    constexpr double step = 0.001;
    double settled = 0;
    for (double t = 0; t <= kLongestSettle; t += step) {
        if (std::abs(1 - value(t)) >= kSettleTolerance)
            settled = t + step;
    }
    return std::min(settled, kLongestSettle);
}

}  // namespace korvane
