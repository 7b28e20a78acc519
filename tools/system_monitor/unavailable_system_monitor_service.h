#pragma once

// UnavailableSystemMonitorService: the program's system monitor until its readings are built: it
// has nothing to show. It records nothing. Main thread.

#include "tools/system_monitor/system_monitor_service.h"

namespace korvane {

class UnavailableSystemMonitorService final : public SystemMonitorService {};

}  // namespace korvane
