#pragma once

// IslandLevelBars: the song strip's level bars, a row of upright bars with round ends, each
// `bars[i]` tall and centred on the item's middle, the row centred across it. One small picture
// drawn again when the heights change (eight times a second while music plays): a row of bar
// items would lay out their row and make a rounded rectangle's picture for each bar at every
// change. The heights come from `bars`, or from the strip model given as `song`, followed in C++:
// a QML binding would turn the list into a script value and back at every look. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>

#include "island/views/music/island_song_strip_model.h"

namespace korvane {

class IslandLevelBars : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> bars READ bars WRITE setBars NOTIFY barsChanged)
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY barsChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY barsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY barsChanged)
    Q_PROPERTY(korvane::IslandSongStripModel* song READ song WRITE setSong NOTIFY songChanged)

public:
    explicit IslandLevelBars(QQuickItem* parent = nullptr);

    QList<double> bars() const { return bars_; }
    void setBars(const QList<double>& bars);
    qreal barWidth() const { return barWidth_; }
    void setBarWidth(qreal width);
    qreal gap() const { return gap_; }
    void setGap(qreal gap);
    QColor color() const { return colour_; }
    void setColor(const QColor& colour);
    IslandSongStripModel* song() const { return song_; }
    void setSong(IslandSongStripModel* song);

    void paint(QPainter* painter) override;

signals:
    void barsChanged();
    void songChanged();

private:
    void changed();

    QList<double> bars_;
    qreal barWidth_ = 3;
    qreal gap_ = 2;
    QColor colour_ = Qt::white;
    QPointer<IslandSongStripModel> song_;
    QMetaObject::Connection following_;
};

}  // namespace korvane
