#include "island/views/system_monitor/island_monitor_look.h"

#include "island/views/system_monitor/system_monitor_cards.h"

namespace korvane {

IslandMonitorLook::IslandMonitorLook(QObject* parent) : QObject(parent) {}

QColor IslandMonitorLook::colour(int role) const {
    switch (static_cast<MonitorColour>(role)) {
        case MonitorColour::appsBlue:
            return appsBlue_;
        case MonitorColour::wiredOrange:
            return wiredOrange_;
        case MonitorColour::compressedGreen:
            return compressedGreen_;
        case MonitorColour::statusGreen:
            return {12, 163, 12};
        case MonitorColour::statusAmber:
            return statusAmber_;
        case MonitorColour::statusOrange:
            return {236, 131, 90};
        case MonitorColour::statusRed:
            return {208, 59, 59};
        case MonitorColour::meterWhite:
            return {255, 255, 255, 217};
    }
    return Qt::transparent;
}

}  // namespace korvane

#include "moc_island_monitor_look.cpp"
