#include "island/views/floating/island_cutout_region.h"

#include <QPainterPath>
#include <QPolygon>

#include "island/presentation/outline/island_cutout_path.h"

namespace korvane {

QRegion islandCutoutShape(const IslandCutoutPath& cutouts, const QRectF& bounds) {
    const QRegion whole(bounds.toAlignedRect());
    if (cutouts.empty())
        return whole;
    // Each outline's own region, united: overlapping outlines make one hole.
    QRegion holes;
    for (const auto& outline : cutouts.outlines) {
        const QRectF rect(outline.bounds.x, outline.bounds.y, outline.bounds.width,
                          outline.bounds.height);
        const qreal radius = outline.shape.radiusIn(outline.bounds);
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        holes += QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
    }
    const auto& clip = cutouts.clip;
    holes &= QRectF(clip.x, clip.y, clip.width, clip.height).toAlignedRect();
    return whole.subtracted(holes);
}

IslandCutoutRegion::IslandCutoutRegion(QObject* parent) : QObject(parent) {}

void IslandCutoutRegion::setFloatingLayer(IslandFloatingLayerObject* layer) {
    if (layer_ == layer)
        return;
    disconnect(watch_);
    layer_ = layer;
    if (layer_) {
        watch_ = connect(layer_, &IslandFloatingLayerObject::cutoutsChanged, this,
                         &IslandCutoutRegion::refresh);
    }
    emit floatingLayerChanged();
    refresh();
}

void IslandCutoutRegion::setWidth(qreal width) {
    if (width_ == width)
        return;
    width_ = width;
    refresh();
}

void IslandCutoutRegion::setHeight(qreal height) {
    if (height_ == height)
        return;
    height_ = height;
    refresh();
}

void IslandCutoutRegion::refresh() {
    QList<QRectF> pieces;
    if (layer_ && !layer_->cutouts().empty()) {
        for (const QRect& rect : islandCutoutShape(layer_->cutouts(), {0, 0, width_, height_}))
            pieces.append(QRectF(rect));
    }
    if (pieces == pieces_)
        return;
    pieces_ = std::move(pieces);
    emit piecesChanged();
}

}  // namespace korvane

#include "moc_island_cutout_region.cpp"
