#include "ui/windows/window_drawn_outline.h"

#include <QPainterPath>
#include <QPolygon>
#include <utility>

#include "platform/windows/window_drawn_shape.h"

namespace korvane {

namespace {

WindowDrawnOutline::DesktopClip& desktopClip() {
    static WindowDrawnOutline::DesktopClip clip;
    return clip;
}

}  // namespace

void WindowDrawnOutline::useDesktopClip(DesktopClip clip) {
    desktopClip() = std::move(clip);
}

WindowDrawnOutline::WindowDrawnOutline(QObject* parent) : QObject(parent) {}

void WindowDrawnOutline::setWindow(QWindow* window) {
    if (window_ == window)
        return;
    window_ = window;
    if (window_ && desktopClip())
        desktopClip()(*window_);
    publish();
    emit windowChanged();
}

void WindowDrawnOutline::setRect(const QRectF& rect) {
    if (rect_ == rect)
        return;
    rect_ = rect;
    publish();
    emit rectChanged();
}

void WindowDrawnOutline::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius))
        return;
    radius_ = radius;
    publish();
    emit radiusChanged();
}

QRegion WindowDrawnOutline::outline(const QRectF& rect, qreal radius, qreal scale) {
    if (rect.isEmpty())
        return {};
    const QRectF scaled(rect.x() * scale, rect.y() * scale, rect.width() * scale,
                        rect.height() * scale);
    QPainterPath path;
    path.addRoundedRect(scaled, radius * scale, radius * scale);
    return QRegion(path.toFillPolygon().toPolygon());
}

void WindowDrawnOutline::publish() {
    if (!window_)
        return;
    const QRegion region = outline(rect_, radius_, window_->devicePixelRatio());
    if (window_->property(platform::kWindowDrawnShapeProperty).value<QRegion>() == region &&
        window_->property(platform::kWindowDrawnShapeProperty).isValid())
        return;
    window_->setProperty(platform::kWindowDrawnShapeProperty, QVariant::fromValue(region));
}

}  // namespace korvane
