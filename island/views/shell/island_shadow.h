#pragma once

// IslandShadow: the soft shadow of an island shape (the island itself, a toast, an inline notice)
// drawn as a picture blurred in C++, since the software renderer has no shader effects. The item
// is `margin` larger than the shape on every side; place it with its shape over the shape it
// shadows, moved by the shadow's offset:
//     IslandShadow { x: shape.x - margin; y: shape.y - margin + 3; shapeWidth: shape.width; ... }
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

namespace korvane {

// The margin a blur of `radius` needs around its shape: three standard deviations, the standard
// deviation being half the radius.
int islandShadowMargin(double radius);

// A rounded rectangle of `shape` (a capsule when `cornerRadius` is negative) filled with `colour`,
// blurred by `radius`, in a picture `islandShadowMargin(radius)` larger on every side. Empty for
// an empty shape.
QImage islandShadowImage(QSizeF shape, double cornerRadius, const QColor& colour, double radius);

// A shadow ready to paint at any size: the blurred picture of a shape big enough that, cut into
// nine pieces `cut` pixels from each border, its corners are those of every larger shape of the
// same corner and blur, and its middle row and column repeat. A size animation then blurs nothing
// anew. A shape too small for that, or a capsule, keeps its own whole picture (`cut` 0).
struct IslandShadowPicture {
    QImage image;
    int cut = 0;
};
IslandShadowPicture islandShadowPicture(QSizeF shape, double cornerRadius, const QColor& colour,
                                        double radius);
// Draws `picture` filling `target`, its middle pieces stretched.
void drawIslandShadow(QPainter& painter, const QRectF& target, const IslandShadowPicture& picture);

class IslandShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal shapeWidth READ shapeWidth WRITE setShapeWidth NOTIFY shadowChanged)
    Q_PROPERTY(qreal shapeHeight READ shapeHeight WRITE setShapeHeight NOTIFY shadowChanged)
    // Negative: a capsule.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shadowChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shadowChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shadowChanged)
    Q_PROPERTY(int margin READ margin NOTIFY shadowChanged)

public:
    explicit IslandShadow(QQuickItem* parent = nullptr);

    qreal shapeWidth() const { return shape_.width(); }
    void setShapeWidth(qreal width);
    qreal shapeHeight() const { return shape_.height(); }
    void setShapeHeight(qreal height);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    QColor color() const { return colour_; }
    void setColor(const QColor& colour);
    int margin() const { return islandShadowMargin(radius_); }

    void paint(QPainter* painter) override;

signals:
    void shadowChanged();

private:
    void changed();

    QSizeF shape_;
    qreal cornerRadius_ = -1;
    qreal radius_ = 8;
    QColor colour_ = QColor(0, 0, 0, 102);
    IslandShadowPicture picture_;
    // The shape the picture was made for.
    QSizeF pictureShape_;
};

}  // namespace korvane
