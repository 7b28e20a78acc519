#pragma once

// IslandProgressRing: the progress ring of the folded island's strips (the song's played share,
// the timer's time left), a thin circle (its track) with `fraction` drawn over it in `color` from
// twelve o'clock clockwise, with round ends. One small picture, drawn again only when the arc's
// end has moved by a quarter of a pixel or more (or the look changed): the position moves once a
// second, and in a long song by a tenth of a pixel or less. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickPaintedItem>

namespace korvane {

class IslandProgressRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)

public:
    explicit IslandProgressRing(QQuickItem* parent = nullptr);

    qreal fraction() const { return fraction_; }
    void setFraction(qreal fraction);
    qreal lineWidth() const { return lineWidth_; }
    void setLineWidth(qreal width);
    QColor color() const { return colour_; }
    void setColor(const QColor& colour);
    QColor trackColor() const { return trackColour_; }
    void setTrackColor(const QColor& colour);

    // The radius of the ring's line (its middle) in the item's current size; 0 when too small.
    qreal radius() const;
    // How many times the ring has been drawn: the test's view of the repaints it saves.
    int paintCount() const { return paints_; }

    void paint(QPainter* painter) override;

signals:
    void fractionChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void lookChangedTo();

    qreal fraction_ = 0;
    // The fraction of the last picture, against which a new one is judged visible or not.
    qreal drawnFraction_ = 0;
    qreal lineWidth_ = 2;
    QColor colour_ = Qt::white;
    QColor trackColour_ = QColor(255, 255, 255, 41);
    int paints_ = 0;
};

}  // namespace korvane
