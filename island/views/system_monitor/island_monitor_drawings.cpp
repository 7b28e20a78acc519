#include "island/views/system_monitor/island_monitor_drawings.h"

#include <QPainter>
#include <QPainterPath>

#include "island/views/system_monitor/monitor_drawing.h"
#include "island/views/system_monitor/sparkline_painting.h"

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
    paintSparkline(*painter,
                   sparklineOf(monitor_->history(), static_cast<SparklineChart>(chart_), width(),
                               height()),
                   colours_, track_);
}

}  // namespace korvane

#include "moc_island_monitor_drawings.cpp"
