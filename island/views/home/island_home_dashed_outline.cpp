#include "island/views/home/island_home_dashed_outline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace korvane {

IslandHomeDashedOutline::IslandHomeDashedOutline(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void IslandHomeDashedOutline::setEdge(const QColor& edge) {
    if (edge == edge_)
        return;
    edge_ = edge;
    changeLook();
}

void IslandHomeDashedOutline::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_)
        return;
    cornerRadius_ = radius;
    changeLook();
}

void IslandHomeDashedOutline::setDashOn(qreal length) {
    if (length == dashOn_)
        return;
    dashOn_ = length;
    changeLook();
}

void IslandHomeDashedOutline::setDashOff(qreal length) {
    if (length == dashOff_)
        return;
    dashOff_ = length;
    changeLook();
}

void IslandHomeDashedOutline::changeLook() {
    emit lookChanged();
    update();
}

void IslandHomeDashedOutline::paint(QPainter* painter) {
    // The line's middle runs half its width inside the frame, so all of it is inside; the dashes
    // start after the top left corner and run clockwise.
    const qreal inset = kLineWidth / 2;
    const qreal right = width() - inset;
    const qreal bottom = height() - inset;
    const qreal radius =
        std::clamp(cornerRadius_, 0.0, std::max(0.0, std::min(right - inset, bottom - inset) / 2));
    if (right <= inset || bottom <= inset)
        return;
    const qreal across = 2 * radius;
    QPainterPath path;
    path.moveTo(inset + radius, inset);
    path.lineTo(right - radius, inset);
    path.arcTo(QRectF(right - across, inset, across, across), 90, -90);
    path.lineTo(right, bottom - radius);
    path.arcTo(QRectF(right - across, bottom - across, across, across), 0, -90);
    path.lineTo(inset + radius, bottom);
    path.arcTo(QRectF(inset, bottom - across, across, across), 270, -90);
    path.lineTo(inset, inset + radius);
    path.arcTo(QRectF(inset, inset, across, across), 180, -90);
    QPen pen(edge_, kLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    // A pen's dashes are counted in line widths.
    pen.setDashPattern({dashOn_ / kLineWidth, dashOff_ / kLineWidth});
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

}  // namespace korvane

#include "moc_island_home_dashed_outline.cpp"
