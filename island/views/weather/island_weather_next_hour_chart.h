#pragma once

// IslandWeatherNextHourChart: the headline's minute chart, painted from the bars its page model
// worked out (each {x, y, width, height, wet, opacity} in the chart's own points): a wet minute in
// the weather's blue at its opacity, a dry one as a faint white tick. It decides nothing itself.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>
#include <QVariantList>

namespace korvane {

class IslandWeatherNextHourChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList bars READ bars WRITE setBars NOTIFY barsChanged)

public:
    explicit IslandWeatherNextHourChart(QQuickItem* parent = nullptr);

    QVariantList bars() const { return bars_; }
    void setBars(const QVariantList& bars);
    void paint(QPainter* painter) override;

signals:
    void barsChanged();

private:
    QVariantList bars_;
};

}  // namespace korvane
