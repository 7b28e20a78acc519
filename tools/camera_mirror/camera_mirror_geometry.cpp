#include "tools/camera_mirror/camera_mirror_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr double kSnapMargin = 12;
constexpr double kSnapDistance = 24;
constexpr double kOptionsGap = 8;
constexpr double kOptionsMargin = 12;

// Halves away from zero, as every rounding of the mirror's geometry.
double roundPoint(double value) {
    return std::round(value);
}

}  // namespace

Rect clampFrame(const Rect& frame, const Rect& bounds) {
    const double x = std::min(std::max(bounds.minX(), bounds.maxX() - frame.width),
                              std::max(frame.minX(), bounds.minX()));
    const double y = std::max(std::min(bounds.maxY() - frame.height, frame.minY()),
                              std::min(bounds.maxY() - frame.height, bounds.minY()));
    return {x, y, frame.width, frame.height};
}

Rect snapFrame(const Rect& frame, double centerX, const Rect& bounds) {
    const Rect g = clampFrame(frame, bounds);
    double x = g.minX();
    if (std::abs(g.minX() - (bounds.minX() + kSnapMargin)) < kSnapDistance)
        x = bounds.minX() + kSnapMargin;
    else if (std::abs(g.maxX() - (bounds.maxX() - kSnapMargin)) < kSnapDistance)
        x = bounds.maxX() - kSnapMargin - g.width;
    else if (std::abs(g.midX() - centerX) < kSnapDistance)
        x = centerX - g.width / 2;
    double y = g.minY();
    if (std::abs(g.minY() - (bounds.minY() + kSnapMargin)) < kSnapDistance)
        y = bounds.minY() + kSnapMargin;
    else if (std::abs(g.maxY() - (bounds.maxY() - kSnapMargin)) < kSnapDistance)
        y = bounds.maxY() - kSnapMargin - g.height;
    return clampFrame({x, y, g.width, g.height}, bounds);
}

Rect optionsFrame(const Size& size, const Rect& mirror, const Rect& area) {
    const Rect room{area.x + kOptionsMargin, area.y + kOptionsMargin,
                    std::max(0.0, area.width - 2 * kOptionsMargin),
                    std::max(0.0, area.height - 2 * kOptionsMargin)};
    const double w = size.width;
    const double h = size.height;
    const double centredX = mirror.midX() - w / 2;
    Rect chosen{centredX, mirror.minY() - kOptionsGap - h, w, h};
    if (room.minY() > chosen.minY()) {
        chosen = {centredX, mirror.maxY() + kOptionsGap, w, h};
        if (chosen.maxY() > room.maxY()) {
            chosen = {mirror.maxX() + kOptionsGap, mirror.maxY() - h, w, h};
            if (chosen.maxX() > room.maxX())
                chosen = {mirror.minX() - kOptionsGap - w, mirror.maxY() - h, w, h};
        }
    }
    return clampFrame(chosen, room);
}

Rect cameraMirrorStatusRoom(CameraMirrorShape shape, const Size& size) {
    const double w = size.width;
    const double h = size.height;
    const bool circle = shape == CameraMirrorShape::circle;
    const double inset = circle ? std::max(10.0, roundPoint(0.15 * std::min(w, h))) : 12.0;
    const double t = roundPoint(0.12 * h);
    const double reserve = circle && t >= 10 ? t + 32 + 6 : 48;
    return {inset, inset, std::max(0.0, w - 2 * inset),
            std::max(0.0, h - inset - std::max(inset, reserve))};
}

double cameraMirrorCornerRadius(CameraMirrorShape shape, const Size& size) {
    const double shorter = std::min(size.width, size.height);
    if (shape == CameraMirrorShape::circle)
        return shorter / 2;
    return std::min(18.0, roundPoint(0.12 * shorter));
}

double cameraMirrorControlsPadding(CameraMirrorShape shape, double height) {
    if (shape != CameraMirrorShape::circle)
        return 10;
    const double padding = roundPoint(0.12 * height);
    return padding >= 10 ? padding : 10;
}

}  // namespace korvane
