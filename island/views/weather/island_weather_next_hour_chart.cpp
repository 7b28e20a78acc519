#include "island/views/weather/island_weather_next_hour_chart.h"

#include <QPainter>

namespace korvane {

IslandWeatherNextHourChart::IslandWeatherNextHourChart(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void IslandWeatherNextHourChart::setBars(const QVariantList& bars) {
    if (bars == bars_)
        return;
    bars_ = bars;
    emit barsChanged();
    update();
}

void IslandWeatherNextHourChart::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const QVariant& entry : bars_) {
        const QVariantMap bar = entry.toMap();
        const double opacity = bar.value("opacity").toDouble();
        const QColor colour = bar.value("wet").toBool()
                                  ? QColor::fromRgbF(100.0F / 255, 210.0F / 255, 1.0F,
                                                     static_cast<float>(opacity))
                                  : QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
        painter->setBrush(colour);
        painter->drawRect(QRectF(bar.value("x").toDouble(), bar.value("y").toDouble(),
                                 bar.value("width").toDouble(), bar.value("height").toDouble()));
    }
}

}  // namespace korvane

#include "moc_island_weather_next_hour_chart.cpp"
