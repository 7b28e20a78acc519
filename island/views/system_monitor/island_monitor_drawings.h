#pragma once

// The System page's drawings, each a painted item that draws its values at its own size with the
// geometry of monitor_drawing.h: the per-core bars (IslandCoreBars), the stacked memory bar
// (IslandStackedBar), the thin meter (IslandMeter) and the 90-second history chart
// (IslandSparkline) of one of the page model's charts. Hidden from assistive tools; no mouse
// events. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>

#include "island/views/system_monitor/island_system_monitor_page_model.h"

namespace korvane {

class IslandCoreBarsItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandCoreBars)
    Q_PROPERTY(QList<qreal> loads MEMBER loads_ WRITE setLoads NOTIFY drawingChanged)
    // CPUCoreKind numbers, one per load.
    Q_PROPERTY(QList<int> kinds MEMBER kinds_ WRITE setKinds NOTIFY drawingChanged)
    Q_PROPERTY(QColor trackColour MEMBER track_ NOTIFY drawingChanged)
    Q_PROPERTY(QColor efficiencyColour MEMBER efficiency_ NOTIFY drawingChanged)
    Q_PROPERTY(QColor performanceColour MEMBER performance_ NOTIFY drawingChanged)

public:
    explicit IslandCoreBarsItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    void setLoads(const QList<qreal>& loads);
    void setKinds(const QList<int>& kinds);

signals:
    void drawingChanged();

private:
    QList<qreal> loads_;
    QList<int> kinds_;
    QColor track_;
    QColor efficiency_;
    QColor performance_;
};

class IslandStackedBarItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandStackedBar)
    Q_PROPERTY(qreal total MEMBER total_ NOTIFY drawingChanged)
    Q_PROPERTY(QList<qreal> values MEMBER values_ NOTIFY drawingChanged)
    Q_PROPERTY(QList<QColor> colours MEMBER colours_ NOTIFY drawingChanged)
    Q_PROPERTY(QColor trackColour MEMBER track_ NOTIFY drawingChanged)

public:
    explicit IslandStackedBarItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void drawingChanged();

private:
    qreal total_ = 1;
    QList<qreal> values_;
    QList<QColor> colours_;
    QColor track_;
};

class IslandMeterItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandMeter)
    // Without `filled`, only the track shows.
    Q_PROPERTY(bool filled MEMBER filled_ NOTIFY drawingChanged)
    Q_PROPERTY(qreal fraction MEMBER fraction_ NOTIFY drawingChanged)
    Q_PROPERTY(QColor colour MEMBER colour_ NOTIFY drawingChanged)
    Q_PROPERTY(QColor trackColour MEMBER track_ NOTIFY drawingChanged)

public:
    explicit IslandMeterItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void drawingChanged();

private:
    bool filled_ = false;
    qreal fraction_ = 0;
    QColor colour_;
    QColor track_;
};

class IslandSparklineItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandSparkline)
    Q_PROPERTY(korvane::IslandSystemMonitorPageModel* monitor READ monitor WRITE setMonitor NOTIFY
                   drawingChanged)
    Q_PROPERTY(Chart chart MEMBER chart_ NOTIFY drawingChanged)
    // One colour per series of the chart: CPU one, Network received then sent, Power one.
    Q_PROPERTY(QList<QColor> colours MEMBER colours_ NOTIFY drawingChanged)
    Q_PROPERTY(QColor trackColour MEMBER track_ NOTIFY drawingChanged)

public:
    // CPU: the total load against a top of 1. Network: received, then sent over it, against at
    // least 64 kB/s. Power: watts against at least 10 W (sparkline_painting.h, in this order).
    enum Chart { Cpu, Network, Power };
    Q_ENUM(Chart)

    explicit IslandSparklineItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    IslandSystemMonitorPageModel* monitor() const { return monitor_; }
    void setMonitor(IslandSystemMonitorPageModel* monitor);

signals:
    void drawingChanged();

private:
    QPointer<IslandSystemMonitorPageModel> monitor_;
    QMetaObject::Connection follows_;
    Chart chart_ = Cpu;
    QList<QColor> colours_;
    QColor track_;
};

}  // namespace korvane
