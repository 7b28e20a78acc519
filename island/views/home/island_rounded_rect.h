#pragma once

// IslandRoundedRect: a rounded rectangle, a fill inside an optional edge, for the Home tiles and
// the shapes in their faces, drawn from a small picture of its corners that the scene graph
// stretches in nine pieces. The software renderer fills a rounded rectangle's curves anew each
// time it draws it, and works out its outline again each time its size changes, which the tiles
// and most of their shapes do at every frame while the grid follows the panel's width; the nine
// pieces are only moved and copied. The picture is drawn once for each corner, colours, edge,
// pixel ratio and (for a shape no larger than its corners, a round button) size, and is shared by
// every shape that looks the same; the last few are kept, so a tile lighting under the pointer
// draws each step of its colour once. A radius above half a side is drawn as half that side, as a
// Rectangle draws it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSize>

namespace korvane {

// What a picture of a rounded rectangle shows: corners of `radius` points, `fill` inside an edge
// `edgeWidth` points wide in `edge` (neither drawn over the other, as a Rectangle's border and
// fill), at `ratio` pixels a point.
struct IslandRoundedLook {
    qreal radius = 0;
    QColor fill;
    QColor edge;
    qreal edgeWidth = 0;
    qreal ratio = 1;

    bool operator==(const IslandRoundedLook&) const = default;
};

class IslandRoundedRect : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor READ edgeColor WRITE setEdgeColor NOTIFY lookChanged)
    Q_PROPERTY(qreal edgeWidth READ edgeWidth WRITE setEdgeWidth NOTIFY lookChanged)
    // True: one picture of the whole shape, for a shape under a scale (a tile the pointer lifts),
    // where the nine pieces would meet on fractions of a pixel and the seam between two of them
    // be drawn twice.
    Q_PROPERTY(bool whole READ whole WRITE setWhole NOTIFY lookChanged)

public:
    explicit IslandRoundedRect(QQuickItem* parent = nullptr);

    qreal radius() const { return look_.radius; }
    void setRadius(qreal radius);
    QColor color() const { return look_.fill; }
    void setColor(const QColor& colour);
    QColor edgeColor() const { return look_.edge; }
    void setEdgeColor(const QColor& colour);
    qreal edgeWidth() const { return look_.edgeWidth; }
    void setEdgeWidth(qreal width);
    bool whole() const { return whole_; }
    void setWhole(bool whole);

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& last) override;

private:
    void changeLook();

    IslandRoundedLook look_{.fill = Qt::white, .edge = Qt::transparent};
    bool whole_ = false;
};

}  // namespace korvane
