#pragma once

// SoftShadow: the soft shadow of a rounded rectangle or capsule (the island, its toasts and
// notices, the cards and mock windows of the onboarding's films) drawn as a picture blurred in
// C++, since the software renderer has no shader effects. The item is `margin` larger than the
// shape on every side; place it with its shape over the shape it shadows, moved by the shadow's
// offset:
//     SoftShadow { x: shape.x - margin; y: shape.y - margin + 3; shapeWidth: shape.width; ... }
// The picture becomes a texture the scene graph draws in nine pieces, so a shape that changes
// size every frame (the island opening) moves the pieces and paints nothing; the pictures of the
// corners a shape passes through are blurred once and kept. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <utility>
#include <vector>

namespace korvane {

// The margin a blur of `radius` needs around its shape: three standard deviations, the standard
// deviation being half the radius.
int softShadowMargin(double radius);

// A rounded rectangle of `shape` (a capsule when `cornerRadius` is negative) filled with `colour`,
// blurred by `radius`, in a picture `softShadowMargin(radius)` larger on every side. Empty for
// an empty shape.
QImage softShadowImage(QSizeF shape, double cornerRadius, const QColor& colour, double radius);

// A shadow ready to paint at any size: the blurred picture of a shape whose long enough sides are
// cut into three pieces `cutAcross` / `cutDown` pixels from each border, so that its corners are
// those of every shape of the same corner and blur that is longer on those sides, and the middle
// row or column repeats. A side too short for its corners and their blur (0) keeps its picture
// whole, as long as the shape's. A size animation then blurs nothing anew once its sides are long.
// Pictures are blurred for the shape and corner in whole pixels (the blur hides the fraction) and
// the last few made are kept for every shadow, so an animation that passes through the same sizes
// and corners again blurs nothing.
struct SoftShadowPicture {
    QImage image;
    int cutAcross = 0;
    int cutDown = 0;
};
SoftShadowPicture softShadowPicture(QSizeF shape, double cornerRadius, const QColor& colour,
                                    double radius);
// Where each piece of `picture` goes to fill `target`, its middle pieces stretched: pairs of the
// target's rectangle and the picture's: three by three, fewer along a side kept whole. Without
// `centre`, a picture cut both ways leaves out its centre piece (the one inside every corner).
std::vector<std::pair<QRectF, QRectF>> softShadowPieces(const QRectF& target,
                                                        const SoftShadowPicture& picture,
                                                        bool centre = true);
// Draws `picture` filling `target`, its middle pieces stretched.
void drawSoftShadow(QPainter& painter, const QRectF& target, const SoftShadowPicture& picture);

class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal shapeWidth READ shapeWidth WRITE setShapeWidth NOTIFY shadowChanged)
    Q_PROPERTY(qreal shapeHeight READ shapeHeight WRITE setShapeHeight NOTIFY shadowChanged)
    // Negative: a capsule.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shadowChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shadowChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shadowChanged)
    Q_PROPERTY(int margin READ margin NOTIFY shadowChanged)
    // Whether the shadow leaves out its centre piece: for a shape that is opaque and drawn over
    // its shadow, moved by less than the margin, so that it covers that piece whole. The largest
    // piece is then not blended on every frame that the shape changes size.
    Q_PROPERTY(bool hollow READ hollow WRITE setHollow NOTIFY shadowChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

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
    int margin() const { return softShadowMargin(radius_); }
    bool hollow() const { return hollow_; }
    void setHollow(bool hollow);

signals:
    void shadowChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void changed();
    // The picture for the shape now.
    const SoftShadowPicture& currentPicture();

    QSizeF shape_;
    qreal cornerRadius_ = -1;
    qreal radius_ = 8;
    QColor colour_ = QColor(0, 0, 0, 102);
    bool hollow_ = false;
    SoftShadowPicture picture_;
};

}  // namespace korvane
