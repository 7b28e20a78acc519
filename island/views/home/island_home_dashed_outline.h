#pragma once

// IslandHomeDashedOutline: a dashed rounded outline drawn inside its frame, 1.5 points wide, 5 on
// and 4 off unless given, with flat ends, for the Edit Widgets tile, the editor's empty page, the
// drop area over the shelf and the icon of a quick control that cannot run. It takes no pointer
// input and is no element for assistive tools. It is painted (into a picture the scene graph
// draws and clips as any other) when its size or look changes, as the frame is synchronised. A
// shape worked out its path as the frame was polished, where Qt Quick's software renderer drew
// every step twice while the outline's tile followed a moving page, and was drawn without the
// clip that hid it whole (a tile scrolled out of the Home grid). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickPaintedItem>

namespace korvane {

class IslandHomeDashedOutline : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor edge READ edge WRITE setEdge NOTIFY lookChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal dashOn READ dashOn WRITE setDashOn NOTIFY lookChanged)
    Q_PROPERTY(qreal dashOff READ dashOff WRITE setDashOff NOTIFY lookChanged)

public:
    static constexpr qreal kLineWidth = 1.5;

    explicit IslandHomeDashedOutline(QQuickItem* parent = nullptr);

    QColor edge() const { return edge_; }
    void setEdge(const QColor& edge);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    qreal dashOn() const { return dashOn_; }
    void setDashOn(qreal length);
    qreal dashOff() const { return dashOff_; }
    void setDashOff(qreal length);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void changeLook();

    QColor edge_;
    qreal cornerRadius_ = 0;
    qreal dashOn_ = 5;
    qreal dashOff_ = 4;
};

}  // namespace korvane
