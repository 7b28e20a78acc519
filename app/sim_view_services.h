#pragma once

// SimViewServices: owns a deterministic, in-memory set of the services views are built over
// (virtual time, sim platform ports), for the view smoke test and the screenshot tool.

#include "app/view_services.h"
#include "core/manual_scheduler.h"
#include "platform/sim/host_info_sim.h"
#include "platform/sim/pasteboard_sim.h"
#include "platform/sim/workspace_sim.h"

namespace korvane::app {

class SimViewServices {
public:
    ViewServices services() { return ViewServices{mainQueue, pasteboard, workspace, hostInfo}; }

    ManualScheduler mainQueue;
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    platform::HostInfoSim hostInfo;
};

}  // namespace korvane::app
