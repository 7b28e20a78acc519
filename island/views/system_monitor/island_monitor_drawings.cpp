#include "island/views/system_monitor/island_monitor_drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "island/views/system_monitor/monitor_drawing.h"

namespace korvane {
namespace {

QRectF rect(const MonitorRect& r) {
    return {r.x, r.y, r.width, r.height};
}

void fillCapsule(QPainter& painter, const QRectF& area, const QColor& colour) {
    const qreal radius = std::min(area.width(), area.height()) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(area, radius, radius);
}

void setUp(QQuickPaintedItem& item) {
    item.setAntialiasing(true);
    item.setAcceptedMouseButtons(Qt::NoButton);
    QObject::connect(&item, &QQuickItem::widthChanged, &item, [&item] { item.update(); });
    QObject::connect(&item, &QQuickItem::heightChanged, &item, [&item] { item.update(); });
}

QColor withOpacity(QColor colour, qreal opacity) {
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

}  // namespace

IslandCoreBarsItem::IslandCoreBarsItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setUp(*this);
    connect(this, &IslandCoreBarsItem::drawingChanged, this, [this] { update(); });
}

void IslandCoreBarsItem::setLoads(const QList<qreal>& loads) {
    if (loads == loads_)
        return;
    loads_ = loads;
    emit drawingChanged();
}

void IslandCoreBarsItem::setKinds(const QList<int>& kinds) {
    if (kinds == kinds_)
        return;
    kinds_ = kinds;
    emit drawingChanged();
}

void IslandCoreBarsItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    std::vector<platform::CPUCoreKind> kinds;
    for (const int kind : kinds_)
        kinds.push_back(static_cast<platform::CPUCoreKind>(kind));
    const auto bars =
        coreBars(std::vector<double>(loads_.begin(), loads_.end()), kinds, width(), height());
    painter->setPen(Qt::NoPen);
    for (const CoreBar& bar : bars) {
        painter->setBrush(track_);
        painter->drawRoundedRect(rect(bar.track), 1.5, 1.5);
        painter->setBrush(bar.efficiency ? efficiency_ : performance_);
        painter->drawRoundedRect(rect(bar.fill), 1.5, 1.5);
    }
}

IslandStackedBarItem::IslandStackedBarItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setUp(*this);
    connect(this, &IslandStackedBarItem::drawingChanged, this, [this] { update(); });
}

void IslandStackedBarItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, width(), height());
    fillCapsule(*painter, whole, track_);
    const auto widths =
        stackedSegmentWidths(std::vector<double>(values_.begin(), values_.end()), total_, width());
    // The segments stand in a row 2 apart, clipped to a capsule of the row's own length, so that
    // only the outer ends are round.
    QPainterPath clip;
    const qreal radius = height() / 2;
    qreal length = 0;
    int shown = 0;
    for (const double segment : widths) {
        if (segment > 0) {
            length += segment;
            ++shown;
        }
    }
    length += 2 * std::max(shown - 1, 0);
    clip.addRoundedRect(QRectF(0, 0, length, height()), radius, radius);
    painter->setClipPath(clip);
    painter->setPen(Qt::NoPen);
    qreal x = 0;
    for (qsizetype i = 0; i < static_cast<qsizetype>(widths.size()); ++i) {
        if (widths[static_cast<std::size_t>(i)] <= 0)
            continue;
        painter->setBrush(i < colours_.size() ? colours_[i] : QColor(Qt::white));
        painter->drawRect(QRectF(x, 0, widths[static_cast<std::size_t>(i)], height()));
        x += widths[static_cast<std::size_t>(i)] + 2;
    }
}

IslandMeterItem::IslandMeterItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setUp(*this);
    connect(this, &IslandMeterItem::drawingChanged, this, [this] { update(); });
}

void IslandMeterItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    fillCapsule(*painter, QRectF(0, 0, width(), height()), track_);
    const auto fill =
        meterFillWidth(filled_ ? std::optional<double>(fraction_) : std::nullopt, width(), height());
    if (fill)
        fillCapsule(*painter, QRectF(0, 0, *fill, height()), colour_);
}

IslandSparklineItem::IslandSparklineItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setUp(*this);
    connect(this, &IslandSparklineItem::drawingChanged, this, [this] { update(); });
}

void IslandSparklineItem::setMonitor(IslandSystemMonitorPageModel* monitor) {
    if (monitor == monitor_)
        return;
    disconnect(follows_);
    monitor_ = monitor;
    if (monitor_) {
        follows_ = connect(monitor_, &IslandSystemMonitorPageModel::changed, this,
                           [this] { update(); });
    }
    emit drawingChanged();
}

void IslandSparklineItem::paint(QPainter* painter) {
    if (!monitor_)
        return;
    using Point = SystemHistory::Point;
    std::vector<SystemHistory::Field> fields;
    std::optional<double> fixedTop;
    double minimumTop = 0;
    switch (chart_) {
        case Cpu:
            fields = {&Point::cpu};
            fixedTop = 1;
            break;
        case Network:
            fields = {&Point::received, &Point::sent};
            minimumTop = 64'000;
            break;
        case Power:
            fields = {&Point::power};
            minimumTop = 10;
            break;
    }
    const Sparkline chart =
        sparkline(monitor_->history(), fields, fixedTop, minimumTop, width(), height());
    if (!chart.drawn)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(track_);
    painter->drawRect(QRectF(chart.left, chart.baselineY, chart.right - chart.left, 1));
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const QColor colour = static_cast<qsizetype>(s) < colours_.size()
                                  ? colours_[static_cast<qsizetype>(s)]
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
            shade.setColorAt(0, withOpacity(colour, 0.22));
            shade.setColorAt(1, withOpacity(colour, 0.02));
            painter->setPen(Qt::NoPen);
            painter->setBrush(shade);
            painter->drawPath(area);
            QPen pen(withOpacity(colour, 0.9), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(line);
        }
        if (const auto& dot = chart.series[s].newestDot) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawEllipse(QPointF(dot->first, dot->second), 2.5, 2.5);
        }
    }
}

}  // namespace korvane
