#pragma once

// SystemReader: reads the machine for the system monitor, one SystemReading per call. Called on
// the monitor's own serial queue, one call at a time, so an implementation keeps its caches
// without locks. A source that cannot be read leaves its part of the reading empty; a reading
// never fails as a whole.

#include "platform/system/system_reading.h"

namespace korvane::platform {

class SystemReader {
public:
    virtual ~SystemReader() = default;

    virtual SystemReading read() = 0;
    // Lets go of the sensors opened for fans and power while no monitor is shown; the next
    // reading opens them again.
    virtual void releaseSensors() = 0;
};

}  // namespace korvane::platform
