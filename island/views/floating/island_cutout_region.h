#pragma once

// IslandCutoutRegion: what a surface laid over the island's page shows of itself: its rectangle
// (0, 0, width, height) minus the floating layer's cut-outs, filled by the non-zero rule. The
// surface (IslandFloatingCutouts.qml) draws its content once per piece, so the floating elements
// show through the holes. Without a layer, or with no cut-out, `pieces` is empty and the surface
// draws unclipped. Pieces are whole device-independent pixels: the hole edges are not
// antialiased. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QRegion>

#include "island/views/floating/island_floating_layer_object.h"

namespace korvane {

struct IslandCutoutPath;

// The rectangle `bounds` minus `cutouts` as a region of whole pixels.
QRegion islandCutoutShape(const IslandCutoutPath& cutouts, const QRectF& bounds);

class IslandCutoutRegion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::IslandFloatingLayerObject* floatingLayer READ floatingLayer WRITE
                   setFloatingLayer NOTIFY floatingLayerChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY piecesChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY piecesChanged)
    // The visible parts of the surface, as rectangles in its own space; empty when nothing is cut.
    Q_PROPERTY(QList<QRectF> pieces READ pieces NOTIFY piecesChanged)

public:
    explicit IslandCutoutRegion(QObject* parent = nullptr);

    IslandFloatingLayerObject* floatingLayer() const { return layer_; }
    void setFloatingLayer(IslandFloatingLayerObject* layer);
    qreal width() const { return width_; }
    void setWidth(qreal width);
    qreal height() const { return height_; }
    void setHeight(qreal height);
    QList<QRectF> pieces() const { return pieces_; }

signals:
    void floatingLayerChanged();
    void piecesChanged();

private:
    void refresh();

    QPointer<IslandFloatingLayerObject> layer_;
    QMetaObject::Connection watch_;
    qreal width_ = 0;
    qreal height_ = 0;
    QList<QRectF> pieces_;
};

}  // namespace korvane
