#pragma once

// SimViewServices: owns a deterministic, in-memory set of the services views are built over
// (virtual time, sim platform ports), for the view smoke test and the screenshot tool.

#include "app/view_services.h"
#include "core/manual_scheduler.h"

namespace korvane::app {

class SimViewServices {
public:
    ViewServices services() { return ViewServices{mainQueue}; }

    ManualScheduler mainQueue;
};

}  // namespace korvane::app
