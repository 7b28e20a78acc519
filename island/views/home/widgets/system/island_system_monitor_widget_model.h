#pragma once

// IslandSystemMonitorWidgetModel: the System Monitor widget on Home over the one system-monitor
// service: the processor and memory meters and, at the medium size, the three busiest
// applications (island_system_monitor_widget_face.h), redrawn on every snapshot. While the widget
// shows it holds a run of the monitor, so the readings move by themselves and stop when it goes.
// Main thread; the service outlives the model.

#include <QColor>
#include <QVariantList>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/home/widgets/system/island_system_monitor_widget_face.h"

namespace korvane {

class SystemMonitorService;

class IslandSystemMonitorWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    Q_PROPERTY(QString cpuValue READ cpuValue NOTIFY readingChanged)
    Q_PROPERTY(double cpuFill READ cpuFill NOTIFY readingChanged)
    Q_PROPERTY(QString cpuAccessibleValue READ cpuAccessibleValue NOTIFY readingChanged)
    Q_PROPERTY(QString memoryValue READ memoryValue NOTIFY readingChanged)
    Q_PROPERTY(double memoryFill READ memoryFill NOTIFY readingChanged)
    Q_PROPERTY(QColor memoryColor READ memoryColor NOTIFY readingChanged)
    Q_PROPERTY(QString memoryHelp READ memoryHelp NOTIFY readingChanged)
    Q_PROPERTY(QString memoryAccessibleValue READ memoryAccessibleValue NOTIFY readingChanged)
    // One map per busiest application: id, name, symbol, dimmed, cpu, icon (the application's icon
    // file's URL, asked of the monitor service; "" for none, which shows the symbol).
    Q_PROPERTY(QVariantList apps READ apps NOTIFY readingChanged)

public:
    explicit IslandSystemMonitorWidgetModel(SystemMonitorService& monitor,
                                            QObject* parent = nullptr);
    ~IslandSystemMonitorWidgetModel() override;

    QString cpuValue() const;
    double cpuFill() const;
    QString cpuAccessibleValue() const;
    QString memoryValue() const;
    double memoryFill() const;
    QColor memoryColor() const;
    QString memoryHelp() const;
    QString memoryAccessibleValue() const;
    QVariantList apps() const;
    const IslandSystemMonitorWidgetFace& reading() const { return reading_; }

    // The widget shows or goes: it holds a run of the monitor meanwhile.
    Q_INVOKABLE void setShown(bool shown);
    bool isMonitoring() const { return run_.has_value(); }

signals:
    void readingChanged();

private:
    void redraw();

    SystemMonitorService& monitor_;
    IslandSystemMonitorWidgetFace reading_;
    std::optional<Subscription> run_;
    int shown_ = 0;
    Subscription watch_;
};

// The meter's fill colour as drawn: white, or the pressure's opaque green, amber or red.
QColor islandMonitorMeterColor(IslandMonitorMeterFace::Colour colour);

}  // namespace korvane
