#include "platform/system/system_reading.h"

namespace korvane::platform {

std::optional<MemoryPressure> memoryPressureFromRaw(int raw) {
    switch (raw) {
        case 1:
            return MemoryPressure::normal;
        case 2:
            return MemoryPressure::warning;
        case 4:
            return MemoryPressure::critical;
        default:
            return std::nullopt;
    }
}

std::optional<ThermalLevel> thermalLevelFromRaw(int raw) {
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<ThermalLevel>(raw);
}

}  // namespace korvane::platform
