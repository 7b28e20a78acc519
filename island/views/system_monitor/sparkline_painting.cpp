#include "island/views/system_monitor/sparkline_painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace korvane {
namespace {

QColor sparklineShade(QColor colour, qreal opacity) {
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

}  // namespace

Sparkline sparklineOf(const SystemHistory& history, SparklineChart chart, double width,
                      double height) {
    using Point = SystemHistory::Point;
    std::vector<SystemHistory::Field> fields;
    std::optional<double> fixedTop;
    double minimumTop = 0;
    switch (chart) {
        case SparklineChart::cpu:
            fields = {&Point::cpu};
            fixedTop = 1;
            break;
        case SparklineChart::network:
            fields = {&Point::received, &Point::sent};
            minimumTop = 64'000;
            break;
        case SparklineChart::power:
            fields = {&Point::power};
            minimumTop = 10;
            break;
    }
    return sparkline(history, fields, fixedTop, minimumTop, width, height);
}

void paintSparkline(QPainter& painter, const Sparkline& chart, const QList<QColor>& colours,
                    const QColor& track) {
    if (!chart.drawn)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRect(QRectF(chart.left, chart.baselineY, chart.right - chart.left, 1));
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const QColor colour = static_cast<qsizetype>(s) < colours.size()
                                  ? colours[static_cast<qsizetype>(s)]
                                  : QColor(Qt::white);
        for (const SparklineRun& run : chart.series[s].runs) {
            QPainterPath line;
            line.moveTo(run.points.front().first, run.points.front().second);
            for (std::size_t i = 1; i < run.points.size(); ++i)
                line.lineTo(run.points[i].first, run.points[i].second);
            QPainterPath area = line;
            area.lineTo(run.points.back().first, chart.bottom);
            area.lineTo(run.points.front().first, chart.bottom);
            area.closeSubpath();
            QLinearGradient shade(0, 2.5, 0, chart.bottom);
            shade.setColorAt(0, sparklineShade(colour, 0.22));
            shade.setColorAt(1, sparklineShade(colour, 0.02));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawPath(area);
            QPen pen(sparklineShade(colour, 0.9), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(line);
        }
        if (const auto& dot = chart.series[s].newestDot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(dot->first, dot->second), 2.5, 2.5);
        }
    }
}

}  // namespace korvane
