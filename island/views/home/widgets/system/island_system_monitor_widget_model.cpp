#include "island/views/home/widgets/system/island_system_monitor_widget_model.h"

#include <QUrl>
#include <QVariantMap>

#include "core/format/format_locale.h"
#include "tools/system_monitor/system_monitor_service.h"

namespace korvane {
namespace {

constexpr const char* kMonitorWidgetDash = "\u2014";

QString monitorWidgetText(const std::string& text) {
    return QString::fromStdString(text);
}

QString meterValueText(const IslandMonitorMeterFace& meter) {
    return monitorWidgetText(meter.value.value_or(kMonitorWidgetDash));
}

}  // namespace

QColor islandMonitorMeterColor(IslandMonitorMeterFace::Colour colour) {
    switch (colour) {
        case IslandMonitorMeterFace::Colour::white:
            break;
        case IslandMonitorMeterFace::Colour::green:
            return QColor(12, 163, 12);
        case IslandMonitorMeterFace::Colour::amber:
            return QColor(250, 178, 25);
        case IslandMonitorMeterFace::Colour::red:
            return QColor(208, 59, 59);
    }
    return QColor(255, 255, 255);
}

IslandSystemMonitorWidgetModel::IslandSystemMonitorWidgetModel(SystemMonitorService& monitor,
                                                               QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::systemMonitor, parent), monitor_(monitor) {
    watch_ = monitor_.snapshot.subscribe([this](const auto&) { redraw(); });
    redraw();
}

IslandSystemMonitorWidgetModel::~IslandSystemMonitorWidgetModel() = default;

void IslandSystemMonitorWidgetModel::redraw() {
    auto reading = islandSystemMonitorWidgetFace(monitor_.snapshot.get(), userFormatLocale());
    if (reading == reading_)
        return;
    reading_ = std::move(reading);
    emit readingChanged();
}

void IslandSystemMonitorWidgetModel::setShown(bool shown) {
    // Two views of the same tile (a cross-fade) share one run.
    shown_ = std::max(0, shown_ + (shown ? 1 : -1));
    if (shown_ > 0 && !run_)
        run_ = monitor_.monitor();
    else if (shown_ == 0)
        run_.reset();
}

QString IslandSystemMonitorWidgetModel::cpuValue() const {
    return meterValueText(reading_.cpu);
}

double IslandSystemMonitorWidgetModel::cpuFill() const {
    return islandMeterFill(reading_.cpu.fraction);
}

QString IslandSystemMonitorWidgetModel::cpuAccessibleValue() const {
    return monitorWidgetText(reading_.cpu.accessibleValue);
}

QString IslandSystemMonitorWidgetModel::memoryValue() const {
    return meterValueText(reading_.memory);
}

double IslandSystemMonitorWidgetModel::memoryFill() const {
    return islandMeterFill(reading_.memory.fraction);
}

QColor IslandSystemMonitorWidgetModel::memoryColor() const {
    return islandMonitorMeterColor(reading_.memory.colour);
}

QString IslandSystemMonitorWidgetModel::memoryHelp() const {
    return monitorWidgetText(reading_.memory.help);
}

QString IslandSystemMonitorWidgetModel::memoryAccessibleValue() const {
    return monitorWidgetText(reading_.memory.accessibleValue);
}

QVariantList IslandSystemMonitorWidgetModel::apps() const {
    QVariantList rows;
    for (const IslandMonitorAppLine& app : reading_.apps) {
        const std::string icon = app.bundleURL ? monitor_.icon(*app.bundleURL) : std::string();
        rows.append(QVariantMap{
            {"id", monitorWidgetText(app.id)},
            {"name", monitorWidgetText(app.name)},
            {"symbol", monitorWidgetText(app.symbol)},
            {"dimmed", app.dimmed},
            {"cpu", monitorWidgetText(app.cpu)},
            {"icon", icon.empty() ? QString()
                                  : QUrl::fromLocalFile(QString::fromStdString(icon)).toString()}});
    }
    return rows;
}

}  // namespace korvane

#include "moc_island_system_monitor_widget_model.cpp"
