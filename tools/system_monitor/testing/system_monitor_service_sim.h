#pragma once

// SystemMonitorServiceSim: a SystemMonitorService for tests and headless runs.

#include "tools/system_monitor/system_monitor_service.h"

namespace korvane::testing {

class SystemMonitorServiceSim final : public SystemMonitorService {};

}  // namespace korvane::testing
