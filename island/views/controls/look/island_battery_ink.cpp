#include "island/views/controls/look/island_battery_ink.h"

namespace korvane {

QColor islandBatteryInk(BatteryInk ink) {
    switch (ink) {
        case BatteryInk::white:
            return QColor(Qt::white);
        case BatteryInk::green:
            return QColor(0x30, 0xd1, 0x58);
        case BatteryInk::red:
            return QColor(0xff, 0x45, 0x3a);
        case BatteryInk::yellow:
            return QColor(0xff, 0xd6, 0x0a);
        case BatteryInk::orange:
            return QColor(0xff, 0x9f, 0x0a);
    }
    return QColor(Qt::white);
}

}  // namespace korvane
