#include "island/views/music/island_progress_ring.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {
namespace {

// An arc's end that moves by less than this (in pixels along the ring) draws nothing new.
constexpr qreal kVisibleStep = 0.25;

}  // namespace

IslandProgressRing::IslandProgressRing(QQuickItem* parent) : QQuickPaintedItem(parent) {}

qreal IslandProgressRing::radius() const {
    return std::max<qreal>(0, (std::min(width(), height()) - lineWidth_) / 2);
}

void IslandProgressRing::setFraction(qreal fraction) {
    fraction = std::isfinite(fraction) ? std::clamp<qreal>(fraction, 0, 1) : 0;
    if (fraction == fraction_)
        return;
    fraction_ = fraction;
    emit fractionChanged();
    // The arc appearing or going (its round end alone is a dot) always shows; otherwise only a
    // step along the ring that a pixel can show.
    const bool appearsOrGoes =
        (fraction_ > 0) != (drawnFraction_ > 0) || fraction_ == 1 || drawnFraction_ == 1;
    const qreal moved = std::abs(fraction_ - drawnFraction_) * 2 * std::numbers::pi * radius();
    if (appearsOrGoes || moved >= kVisibleStep)
        update();
}

void IslandProgressRing::setLineWidth(qreal width) {
    if (width == lineWidth_)
        return;
    lineWidth_ = width;
    lookChangedTo();
}

void IslandProgressRing::setColor(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    lookChangedTo();
}

void IslandProgressRing::setTrackColor(const QColor& colour) {
    if (colour == trackColour_)
        return;
    trackColour_ = colour;
    lookChangedTo();
}

void IslandProgressRing::lookChangedTo() {
    emit lookChanged();
    update();
}

void IslandProgressRing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void IslandProgressRing::paint(QPainter* painter) {
    ++paints_;
    drawnFraction_ = fraction_;
    const qreal r = radius();
    if (r <= 0 || lineWidth_ <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QRectF circle(width() / 2 - r, height() / 2 - r, 2 * r, 2 * r);
    QPen pen(trackColour_, lineWidth_);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawEllipse(circle);
    if (fraction_ <= 0)
        return;
    pen.setColor(colour_);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // QPainter's angles are in sixteenths of a degree, counter-clockwise from three o'clock.
    const int twelveOClock = 90 * 16;
    const int span = -static_cast<int>(std::lround(fraction_ * 360 * 16));
    painter->drawArc(circle, twelveOClock, span);
}

}  // namespace korvane

#include "moc_island_progress_ring.cpp"
